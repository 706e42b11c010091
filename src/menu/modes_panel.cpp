/*
 * Lists the modes as buttons and opens the levels panel for the one pressed. buildModesPanel()
 * writes a number into the button's node name, and modeMenuBtnPressed() parses it back to find the
 * mode. The title screen's button opens the modes panel itself, or does so at the start when
 * loadModesPanel is set.
 */
#include "menu/modes_panel.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "menu/levels_panel.h"
#include "menu/menu_holder.h"
#include "menu/mode_progress.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

/// A button's name is this, followed by its mode's number.
constexpr std::string_view kButtonName = "ModesButton";
// Height over width: a viewport 1000 wide gives buttons of 900 by 279.
constexpr float kButtonAspect = 0.31f;

bool isPlayable(const ModeRow& mode) {
    return mode.modeUnlocked && toLower(mode.modeName) != kComingSoon;
}

std::string pictureOf(const ModeRow& mode) {
    // The "coming soon" name outranks the lock, so modeSprite and modeSpriteLocked are not used
    // for such a mode.
    if (mode.modeName == kComingSoon)
        return mode.modeNumber == 2 ? "Mode_multiplayer_sprite - coming soon" : "coming_soon_sprite";
    return mode.modeUnlocked ? mode.modeSprite : mode.modeSpriteLocked;
}

}  // namespace

void modesPanelListControl::buildModesPanel() {
    for (int position = 0; const ModeRow& mode : game().modesList) {
        // The press handler compares this number with modeNumber, so the table must hold its modes
        // in order, numbered from 1.
        Node& button = addRow(fmt::format("{}{}", kButtonName, position + 1));
        button.get<UiRect>().setSize(wideRowSize(kButtonAspect));
        button.get<Image>().picture = pictureOf(mode);
        // setText() takes the position from 0, not the number in the name, so the increment comes
        // after the call's argument is read.
        button.get<modeListButton>().setText(position++);
    }
    scrollToTop();
}

void modesPanelListControl::onStart() {
    scrollToTopOnce(menu().firstTimeScrollListsToTopModes);
}

void modeListButton::setText(int modeNr) {
    const ModeRow& mode = game().modesList.at(modeNr);
    const ModeProgress progress{game().levelsList, mode.modeNumber};
    const bool shown = mode.modeUnlocked && mode.modeName != kComingSoon;
    completionPercentText->text = shown ? progress.percentText() : "";
    lvlsCompletedText->text = shown ? progress.countText() : "";
}

void modesMenuBtnClick::modeMenuBtnPressed() {
    game().playClick();
    debugLog("The modes button with name {} was pressed.", node().name);

    const std::optional<int> number = parseInt(node().name.substr(kButtonName.size()));
    // A name that does not parse gives an empty number, which equals no modeNumber, so the search
    // ends at end(). That case must be tested before the iterator is dereferenced.
    const auto mode = std::ranges::find(game().modesList, number, &ModeRow::modeNumber);
    if (mode == game().modesList.end() || !isPlayable(*mode)) {
        soundManager::sound->playForbiddenSFX();
        debugLog("...but I don't care, the mode is either 'coming soon' or locked");
        return;
    }
    // The mode has to be set first, because activating the panel builds its tiles for the mode it
    // holds then.
    levelsPanel->get<lvlPanelControl>().setModeInLevelsMenu(mode->modeNumber);
    levelsPanel->setActive(true);
}

void mainMenuModesBtn::modesBtnPressed() {
    if (!world().splashFinished()) return;
    game().playClick();
    modesPanel->setActive(true);
}

void mainMenuModesBtn::onStart() {
    // The flag is cleared as it is read, so one request is not acted on twice.
    if (std::exchange(game().loadModesPanel, false)) modesBtnPressed();
}

}  // namespace zorbel
