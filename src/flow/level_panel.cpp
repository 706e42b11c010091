/*
 * Quiets a level while a panel covers it and wakes it when the last panel has gone. coverLevel()
 * and uncoverLevel() are a pair for a panel's appearance and disappearance, and both set the
 * level's panel flag through markPanel(). The sound and object managers may be absent, so each is
 * tested before use.
 */
#include "flow/level_panel.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "levels/level_state.h"
#include "objects/object_manager.h"

namespace zorbel {

void LevelPanel::coverLevel() {
    if (const auto& sound = soundManager::sound) {
        sound->pausePlanetExplosionSFX();
        sound->pauseBlackHoleSFX();
        sound->stopComfortSFXAbruptly();
    }
    if (const auto& objects = LvlObjectManager::objManager) objects->dimSymbolAndTextInTheBottomPanel();
    markPanel(true);
}

bool LevelPanel::uncoverLevel() {
    // When one panel gives way to another, the level thus stays covered, and the result tells the
    // caller not to restart any sound.
    if (std::ranges::any_of(world().findComponents<LevelPanel>(), &LevelPanel::live)) return false;

    markPanel(false);
    if (const auto& objects = LvlObjectManager::objManager) objects->unDimSymbolAndTextInTheBottomPanel();
    if (const auto& sound = soundManager::sound) {
        sound->unPausePlanetExplosionSFX();
        sound->unPauseBlackHoleSFX();
    }
    return true;
}

void LevelPanel::showAlone() {
    for (LevelPanel* panel : world().findComponents<LevelPanel>()) {
        if (panel != this) panel->node().setActive(false);
    }
}

void LevelPanel::resumeComfortSound() {
    if (soundManager::sound && LvlVarHolder::varHolder && level().zorbelIsInTheComfortZone)
        soundManager::sound->playComfortSFX();
}

bool markPanel(bool onTheScreen) {
    if (!LvlVarHolder::varHolder) return false;
    level().setThereIsAPanelOnTheScreen(onTheScreen);
    return true;
}

void moveTo(Node& element, Vec2 position) {
    element.get<UiRect>().anchoredPosition = position;
}

Routine typeStory(Node& missionBox, std::string text) {
    // Emptied before the box shows, so that an old text cannot flash up. The typing itself is left
    // to the returned routine.
    missionBox.get<Text>().text.clear();
    level().turnAllOutlinesOffForMissionStatementTextBox();
    missionBox.setActive(true);
    return level().printCharByChar(std::move(text));
}

}  // namespace zorbel
