#pragma once

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/game_test.h"

namespace zorbel {

/// A test that plays the main menu with a finger.
class MenuTest : public GameTest {
protected:
    /// Scrolls a button into view if it lies in a list, taps it, and lets any panel finish sliding.
    void press(std::string_view name);
    /// Taps the Zorbel, once the title can take it.
    void tapToStart();
    /// Presses the back key, and lets any panel finish sliding.
    void pressBack();
    void openLevels();

    bool shows(std::string_view name) { return play->item(name).has_value(); }
    /// The text of the topmost element of that name, or "(hidden)".
    std::string textOf(std::string_view name);
    /// Plays until the level scene is there, and gives its level's key; "(none)" if it does not come.
    std::string levelStarted();
};

/// Completes the first mode's levels before `level`, and leaves the player at that one.
void reachLevel(singleton& state, int level);

}  // namespace zorbel
