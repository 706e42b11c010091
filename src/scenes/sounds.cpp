/*
 * Puts the game's audio on one soundManager node. Music and single effects are sources that live
 * on that node, and the manager keeps a reference to each. The other effects are templates, which
 * build a separate node with its own source and script for each use. The game state gets the
 * click's template from here, and a hook that ends the comfort sound before the first scene.
 */
#include "scenes/sounds.h"

#include "audio/black_hole_sound.h"
#include "audio/break_sound.h"
#include "audio/comfort_sound.h"
#include "audio/draw_sound.h"
#include "audio/fast_sound.h"
#include "audio/planet_explosion_sound.h"
#include "audio/sound_manager.h"
#include "state/singleton.h"

namespace zorbel {

namespace {

// The clips are baked to sit well at these volumes. Fades move in fixed steps, so a volume also sets how long
// its fade takes.
constexpr float kMenuMusicVolume = 0.8f;
constexpr float kLevelMusicVolume = 0.7f;
constexpr float kEffectVolume = 0.7f;
constexpr float kHumVolume = 0.48f;
constexpr float kBurnVolume = 0.2f;
constexpr float kOrganVolume = 0.3f;

AudioSource& addSource(Node& node, std::string_view clip, float volume = kEffectVolume) {
    auto& source = node.add<AudioSource>();
    source.clip = clip;
    source.setVolume(volume);
    return source;
}

AudioSource& addLoop(Node& node, std::string_view clip, float volume) {
    AudioSource& source = addSource(node, clip, volume);
    source.loop = true;
    return source;
}

/// An effect object whose clip starts as soon as it is made.
template <class Effect>
Template playing(std::string_view clip) {
    // Captures a view and not a copy of the text, so `clip` must outlive the template. The callers
    // pass literals, which last as long as the program; a temporary string would leave the view
    // dangling.
    return [clip](Node& node) {
        node.name = clip;
        addSource(node, clip).playOnEnable = true;
        node.add<Effect>();
    };
}

// Not made by `playing`, because it doesn't ask its source to play on enable; the start is left to
// the script.
void buildClick(Node& node) {
    node.name = "click";
    addSource(node, "click");
    node.add<click_sound_prefab>();
}

void buildBreak(Node& node) {
    node.name = "break";
    // Each layer chooses its own clip.
    addSource(node, "", 0.5f);
    node.add<breakSound>();
}

void buildDrawing(Node& node) {
    node.name = "drawing";
    node.setTag(tags::kDrawSound);
    auto& drawing = node.add<mirrorDrawSound>();
    // Both loops sit on one node, so each is handed over by field and the script needn't tell them
    // apart.
    drawing.mirrorCreationBurn = addLoop(node, "draw_burn", kBurnVolume);
    drawing.mirrorCreationOrgan = addLoop(node, "draw_organ", kOrganVolume);
}

void buildComfort(Node& node) {
    node.name = "comfort";
    addLoop(node, "comfort", kHumVolume);
    node.add<comfortSFX>();
}

void buildBlackHole(Node& node) {
    node.name = "black_hole";
    addLoop(node, "black_hole_hum", kHumVolume);
    // No field is wired here, and both loops have the same volume. Only their clips and the order
    // in which they are added tell them apart, so keep the hum first.
    addLoop(node, "black_hole_wind", kHumVolume);
    node.add<blackHoleSFX>();
}

}  // namespace

void addSounds(World& world, singleton& state) {
    Node& node = world.addNode("soundManager");
    auto& sound = node.add<soundManager>();

    // Each piece of music is an intro that plays once and a loop to carry on from it. The two
    // share a volume, so that the change from one to the other makes no jump. PSA holds the
    // level's pair and PSB the menu's.
    sound.introPSA = addSource(node, "music/level_intro", kLevelMusicVolume);
    sound.loopPSA = addLoop(node, "music/level_loop", kLevelMusicVolume);
    sound.introPSB = addSource(node, "music/menu_intro", kMenuMusicVolume);
    sound.loopPSB = addLoop(node, "music/menu_loop", kMenuMusicVolume);

    sound.levelCompleted = addSource(node, "level_completed");
    sound.missionFailed = addSource(node, "mission_failed");
    sound.redoLast5Beep = addSource(node, "rewind");
    sound.drawFrame = addSource(node, "draw_frame");
    sound.clock_beep = addSource(node, "clock_beep");
    sound.tic = addSource(node, "tic");

    sound.breakSoundPrefab = buildBreak;
    sound.mirrorDrawSoundPrefab = buildDrawing;
    sound.scaleSoundPrefab = playing<scaleSFXPrefab>("scale");
    sound.slowSoundPrefab = playing<slowSFXPrefab>("slow");
    sound.forbiddenSoundPrefab = playing<forbiddenSFXPrefab>("forbidden");
    sound.badVibesSoundPrefab = playing<badVibesSFX>("bad_vibes");
    sound.FASTSoundPrefab = playing<FastSFX>("fast");
    sound.comfortSoundPrefab = buildComfort;
    sound.planetExplosionPrefab = playing<planetExplosionSFX>("planet_explosion");
    sound.blackHolePrefab = buildBlackHole;

    state.clickSoundPrefab = buildClick;
    // Captures nothing and reads the static pointer only when it runs, so it holds no reference
    // that could go stale, and does nothing while there is no manager.
    state.beforeFirstScene = [] {
        if (soundManager::sound) soundManager::sound->destroyComfortSFX();
    };
}

}  // namespace zorbel
