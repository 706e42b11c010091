/*
 * Continues the game from the title screen and runs the blinking line that invites the player to
 * do so. Both scripts look up the same level and compare its needed skin with the active one, the
 * button on a tap and the line on every frame. A refused tap switches on the line's animator, and
 * the line switches it off again once it is idle. An accepted tap hands the choice of level to the
 * fade panel as a callback.
 */
#include "menu/tap_to_start.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "menu/level_start_fade.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

constexpr float kSkinMessageFontSize = 31;
/// Opacity per reference frame.
constexpr float kBlinkSpeed = 0.02f;

/// The row of the level that the player last reached; null if the save names one that does not exist.
LevelRow* levelToContinue() {
    // Searches by name, so the result is a row of the level table whatever object lastLevelPlayed
    // points to. That pointer must not be null.
    return game().findLevel(game().lastLevelPlayed->levelName);
}

bool opensAnAnnouncedMode(const LevelRow& level) {
    return keyCharacters(level.levelName, 2, 2) == "01" &&
           std::ranges::any_of(game().modesList, [&](const ModeRow& mode) {
               // A mode counts as announced while its row still bears the name kComingSoon.
               return mode.modeNumber == level.modeNumber && mode.modeName == kComingSoon;
           });
}

/// Makes that level the one to load, or the last one of the mode before when its own cannot be played yet.
void chooseLevelToContinue() {
    // Relies on HeHasTheCorrectSkinActivated, which has already refused a tap when the level has
    // no row.
    LevelRow& level = *levelToContinue();
    game().lastLevelPlayed = &level;
    if (opensAnAnnouncedMode(level)) {
        for (LevelRow& row : game().levelsList) {
            // The loop runs on to the end, so the last match in table order wins: for a level of
            // mode 3, that is the last row of mode 2. Without a match the level itself stays
            // chosen.
            if (row.modeNumber == level.modeNumber - 1) game().lastLevelPlayed = &row;
        }
    }
    game().theLevel = game().lastLevelPlayed->levelName;
}

}  // namespace

void tapToStartButton::tap_anywhere_pressed() {
    // Ignored without a sound, and a load that is under way is not begun twice.
    if (!world().splashFinished() || endOfLevelPanel->imLoadingNextLevel()) return;
    if (!HeHasTheCorrectSkinActivated()) return;

    playScaleSound();
    theZorbel->get<Animator>().setBool(kZorbelClick, true);
    endOfLevelPanel->begin(chooseLevelToContinue);
}

bool tapToStartButton::HeHasTheCorrectSkinActivated() {
    const LevelRow* level = levelToContinue();
    if (level && level->allowsSkin(game().activeSkin)) return true;

    soundManager::sound->playForbiddenSFX();
    // Repeated taps sound the refusal again but leave a running animation alone instead of
    // restarting it.
    if (auto& attention = tapToStartTextUnderZorbel->get<Animator>(); !attention.enabled()) {
        attention.setEnabled(true);
        attention.restart();
    }
    return false;
}

void tapToStartButton::playScaleSound() {
    if (game().effectsAreOn()) node().get<AudioSource>().play();
}

void tap_to_start_fade::onStart() {
    node().get<Animator>().setEnabled(false);
    debugLog("The number of currently open scenes: 1");
    // Has to be read before onFrame first puts the skin message's size in its place.
    initialFontSize = node().get<Text>().style.size;
}

void tap_to_start_fade::onFrame() {
    Text& line = node().get<Text>();
    const LevelRow* level = levelToContinue();
    // Checked every frame, so the line follows a change of skin without being told.
    if (!level || level->allowsSkin(game().activeSkin)) {
        line.text = level ? "Tap to start" : "Choose a level in Modes";
        line.style.size = initialFontSize;
    } else {
        line.text = fmt::format("{} Zorbel needed for level {}\nCheck the Shop",
                                FirstLetterUppercase(level->skinNeeded), keyLevelDigits(level->levelName));
        line.style.size = kSkinMessageFontSize;
    }

    if (auto& attention = node().get<Animator>(); attention.inState(states::kIdle))
        attention.setEnabled(false);
    blink();
}

void tap_to_start_fade::blink() {
    // The direction turns at the limits, and 0.02 a reference frame makes 50 of them each way. A
    // long frame may carry alpha past a limit; the direction then holds until it is back inside,
    // and only the drawn opacity is clamped.
    if (alpha <= 0) goingToBlack = false;
    if (alpha >= 1) goingToBlack = true;
    alpha += (goingToBlack ? -kBlinkSpeed : kBlinkSpeed) * referenceFrames();
    node().get<Text>().color.a = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace zorbel
