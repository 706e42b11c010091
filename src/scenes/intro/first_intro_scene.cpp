#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "flow/intro_dialogue.h"
#include "flow/navigation.h"
#include "flow/scene_fader.h"
#include "play/startup_growth.h"
#include "scenes/panel_looks.h"
#include "scenes/scenes.h"
#include "scenes/space.h"
#include "scenes/tap_invitation.h"
#include "scenes/tuning.h"
#include "scenes/zorbel_look.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// The Zorbel's own growth is slow to start: from this scale it takes about five seconds, and from any scale
/// small enough to notice, eight or nine. So it starts nearly grown, and its cradle swells along with it.
constexpr float kStartScale = 0.27f;
constexpr float kBirthSeconds = 4.8f;

/// Any tap in the Zorbel's glow counts, in world units from its centre.
constexpr float kTapReach = 1.7f;
constexpr float kPulseVolume = 0.7f;

constexpr TextStyle kSpeechText{.size = 44, .font = Font::Bold};

/// Streaks of light that fall together from all over the sky, until the Zorbel is made of them.
void addGatheringLight(Node& node) {
    auto& light = node.add<ParticleSystem>();
    light.picture = theme::kPointOfLight;
    light.layer = layers::kTrail;
    light.loop = false;
    light.duration = kBirthSeconds - 1.2f;
    light.rate = 90;
    light.lifetime = 1.55f;
    light.shape.radius = {2.6f, 4};
    light.radialAcceleration = -2.6f;
    light.orbit = 30;
    light.size = {0.12f, 0.3f};
    light.facesHeading = true;
    light.stretch = 0.12f;
    light.startColor = {theme::kGold, kWhite};
    light.colorOverLife = Gradient::fade({{0, 0}, {1, 0.3f}, {1, 0.8f}, {0, 1}});
}

Node& addCradle(World& world) {
    Node& cradle = world.addNode("cradle");
    cradle.transform().localScale *= 0.1f;
    cradle.add<Animator>()
        .addState("Swell", kBirthSeconds)
        .track(scaleOf(cradle), {{0, 0.1f}, {1.2f, 0.14f}, {kBirthSeconds, 1, Ease::InOut}});
    return cradle;
}

Text& addSpeech(Node& canvas) {
    Text& speech = addText(canvas, "speech", "", kSpeechText, theme::kInk.withAlpha(0));
    rectOf(speech).place(anchorAtHeight(2.9f), {}, {560, 230});
    return speech;
}

/// There is nothing yet to restart, and no menu to go back to. The card hangs below the Zorbel and the whole
/// reach of its taps, so that no tap meant for the Zorbel lands on a button as the card opens.
Node& addPausePanel(Node& canvas, IntroDialogue& dialogue) {
    constexpr float kCardTop = 0.43f;
    Node& panel = addElement(canvas, "pausePanel");
    const PauseCard card = addPauseCard(panel, kCardTop);
    card.resume.bind(dialogue, &IntroDialogue::continueGame);
    card.quit.bind(card.quit.node().add<quit_btn2IntroLvl>(), &quit_btn2IntroLvl::exitTheGame);
    rectOf(card.quit).anchoredPosition = rectOf(card.retry).anchoredPosition;
    card.retry.node().setActive(false);
    card.mainMenu.node().setActive(false);
    panel.setActive(false);
    return panel;
}

/// Once the Zorbel is grown, and again whenever it has fallen silent.
void inviteTaps(World& world, Node& canvas, Ref<IntroDialogue> dialogue) {
    const auto awaitsATap = [dialogue] {
        return dialogue->awaitsATap() && dialogue->transform().localScale.x >= tuning::kZorbelPortraitScale;
    };
    addTapRings(world.addNode("invitation"), tuning::kZorbelRadius * tuning::kZorbelPortraitScale, true,
                awaitsATap, 0);
    addTapCaption(canvas, -2.6f, awaitsATap, 0);
}

}  // namespace

void buildFirstIntroScene(World& world) {
    addCamera(world);
    addDeepSpace(world);
    addGatheringLight(world.addNode("gatheringLight"));

    Node& cradle = addCradle(world);
    Node& zorbel = cradle.addChild("Zorbel");
    zorbel.setTag(tags::kZorbel);
    addZorbelLook(zorbel, kStartScale);
    zorbel.add<CircleCollider>(tuning::kZorbelRadius).pressRadius = kTapReach;
    auto& pulseSound = zorbel.add<AudioSource>();
    pulseSound.clip = "intro_pulse";
    pulseSound.setVolume(kPulseVolume);
    Node& halo = cradle.addChild("halo");
    addZorbelHalo(halo);

    auto& growth = zorbel.add<startupScale>();
    auto& dialogue = zorbel.add<tapOnZorbelIntroduction>();
    growth.myZorbel = zorbel;
    growth.secondParticleSystemObject = dialogue.secondParticleSystemObject = halo;
    dialogue.myFader = world.addNode("fader").add<Fading2IntroLvl>().node();

    Node& canvas = addCanvas(world, "interface");
    dialogue.myTextBox = addSpeech(canvas);
    inviteTaps(world, canvas, dialogue);
    growth.pausePanel = dialogue.pausePanel = addPausePanel(canvas, dialogue);
}

}  // namespace zorbel
