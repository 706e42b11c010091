/*
 * Fills the levels panel with one tile for each level of the chosen mode and answers presses on
 * the tiles. The tile's node name carries the key prefix of its level from buildLevelsPanel() to
 * lvlButtonClick(), which cuts it out and looks the level up again. A press then starts the fade
 * into the level, or shows a dialog that names the needed skin, or, on a locked level, ends after
 * the click sound.
 */
#include "menu/levels_panel.h"

#include "audio/sound_manager.h"
#include "engine/scene/analytics_tracker.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/text.h"
#include "menu/level_start_fade.h"
#include "menu/menu_holder.h"
#include "menu/message_dialog.h"
#include "menu/mode_progress.h"
#include "state/singleton.h"
#include "state/text.h"
#include "state/zorbel_skin.h"

namespace zorbel {
namespace {

/// A tile's name is this, followed by the prefix of its level's key.
constexpr std::string_view kButtonName = "LevelButton";
/// A position in the level table.
constexpr int setNewLabelOnLevelsAboveAndIncludingThis = 85;
/// Canvas units on either side of the grid.
constexpr float kGridMargin = 60;

}  // namespace

std::string levelTilePicture(const LevelRow& level) {
    std::string picture = "level_locked";
    if (level.levelUnlocked) {
        picture = level.levelCompleted ? "level_completed" : "level_unlocked";
        // An unknown skin or the default one adds nothing. A completed level that needs a skin
        // called "Blue" gives "level_completed_blue_Zorbel", and a locked one never shows its
        // skin.
        const Skin* skin = findSkin(FirstLetterUppercase(level.skinNeeded));
        if (skin && skin->name != skins::kDefault) picture += "_" + toLower(skin->name) + "_Zorbel";
    }
    // This applies to locked levels too, so level 85 can be "level_locked_NEW".
    return level.levelNumber >= setNewLabelOnLevelsAboveAndIncludingThis ? picture + "_NEW" : picture;
}

void lvlPanelControl::buildLevelsPanel() {
    const float width = viewPort->width();
    myDialog->node().get<UiRect>().setWidth(width * 0.95f * 0.9f);

    auto& grid = levelContent->node().get<GridLayout>();
    const float gridWidth = width - 2 * kGridMargin;
    const auto columns = static_cast<float>(grid.columns);
    // Cells take 90% of the grid's width and the gaps share the rest. A viewport of 1120 with 5
    // columns leaves 1000, so cells are 180 wide and the 4 gaps 25 each. The division needs at
    // least two columns.
    grid.cellSize = Vec2{gridWidth / columns * 0.9f};
    grid.spacing = Vec2{(gridWidth - columns * grid.cellSize.x) / (columns - 1)};
    levelContent->setWidth(gridWidth);
    levelContent->anchoredPosition.x = viewPort->anchoredPosition.x + kGridMargin;

    titleTextBox->text = ModeProgress{game().levelsList, myMode}.countText();
    // The ordinal counts the levels of this mode in table order, locked ones included, so a
    // completed tile shows its place in the mode and not its levelNumber.
    for (int ordinal = 0; const LevelRow& level : game().levelsList) {
        if (level.modeNumber != myMode) continue;
        ++ordinal;
        Node& tile = addRow(fmt::format("{}{}", kButtonName, keyPrefix(level.levelName)));
        tile.get<Image>().picture = levelTilePicture(level);
        if (level.levelUnlocked && level.levelCompleted) tile.child(0).get<Text>().setNumber(ordinal);
    }
}

void lvlPanelControl::onStart() {
    scrollToTopOnce(menu().firstTimeScrollListsToTopLevels);
}

void levelButtonClick::onCreate() {
    // Tiles are made after the player's consent was applied to the scene.
    node().get<AnalyticsTracker>().setEnabled(game().collectAnalytics);
}

void levelButtonClick::lvlButtonClick() {
    // The fade loads whatever theLevel names when it ends, so a press during the fade must not
    // change it.
    if (endOfLevelPanel->imLoadingNextLevel()) return;
    game().playClick();

    const std::string buttonName = node().name.substr(kButtonName.size());
    const LevelRow& level = *game().findLevel(buttonName);
    // This comes before the skin check, so a press that is refused for its skin also changes
    // theLevel.
    if (level.levelUnlocked) game().theLevel = level.levelName;

    if (level.levelUnlocked && level.allowsSkin(game().activeSkin)) {
        endOfLevelPanel->begin();
        debugLog("From the levels menu he wanted to chose the level: {}, now fading out and the loading it",
                 buttonName);
        node().get<AnalyticsTracker>().trigger(level.levelName);
        return;
    }
    debugLog(
        "From the levels menu he wanted to play the level: {}, but I don't care, the level is either "
        "locked or the played doesn't have the needed skin activated",
        buttonName);
    if (level.levelUnlocked) refuseForSkin(level);
}

void levelButtonClick::refuseForSkin(const LevelRow& level) {
    soundManager::sound->playForbiddenSFX();
    myDialog->setText(
        fmt::format("{} Zorbel skin needed\nfor level {}.\nYou can ativate it\nin the Shop, or choose\n"
                    "a different level to play",
                    FirstLetterUppercase(level.skinNeeded), keyLevelDigits(level.levelName)));
    myDialog->show(node().get<UiRect>());
}

void levelsHouseButton::levelsHouseBtnPressed() {
    // slideOut() just starts the animation. HouseButton::onFrame() hides the levels panel later,
    // so both panels are active for a while.
    slideOut();
    modesPanel->setActive(true);
}

}  // namespace zorbel
