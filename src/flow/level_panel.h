#pragma once

#include <string>

#include "engine/scene/script.h"

namespace zorbel {

/// What the level's pause, retry and complete panels share: while any of them shows, the level stands still.
class LevelPanel : public Script {
protected:
    LevelPanel() = default;

    /// Sets the level's panel flag, dims the bottom panel, and silences the hazards and the comfort zone.
    void coverLevel();
    /// Takes that back, all but the comfort zone's sound. False, and nothing done, while another panel shows.
    bool uncoverLevel();
    /// Hides the other panels.
    void showAlone();
    /// Starts that sound anew if the Zorbel is in the zone.
    static void resumeComfortSound();
};

/// Sets or clears the level's panel flag. False, and nothing done, in a scene that has no level.
bool markPanel(bool onTheScreen);

/// Moves a panel's button, or its title, in the panel's units.
void moveTo(Node& element, Vec2 position);

/// Clears and shows the mission box, and types a plain text into it.
Routine typeStory(Node& missionBox, std::string text);

}  // namespace zorbel
