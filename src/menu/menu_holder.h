#pragma once

#include <string>

#include "engine/scene/script.h"

namespace zorbel {

/// What the parts of the main menu share during one visit. It is the scene's first script.
class LvlVariableHolderMainMenu final : public Script {
public:
    static inline Ref<LvlVariableHolderMainMenu> varHolderMainMenu;

    /// The modes, levels, shop or privacy panel is open, and the back key belongs to it.
    bool thereIsAPanelOnTheScreen = false;
    /// That list has not been scrolled to its top yet in this visit.
    bool firstTimeScrollListsToTopShop = true;
    bool firstTimeScrollListsToTopModes = true;
    bool firstTimeScrollListsToTopLevels = true;
    /// The advertising identifier, once the platform has answered.
    std::string deviceID = "N/A";

private:
    void onCreate() override;
};

/// The holder of the menu visit under way.
inline LvlVariableHolderMainMenu& menu() {
    return *LvlVariableHolderMainMenu::varHolderMainMenu;
}

}  // namespace zorbel
