#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zorbel {

class Painter;
struct InputState;

/// A text or a button on the screen, as a screen reader or a test would find it.
struct UiItem {
    std::string name;
    std::string text;
    /// In logical pixels.
    Rect rect;
    bool button = false;
    bool interactable = false;
};

/// What the platform itself shows above the game: ads, the leaderboard, a notice.
class SystemUi {
public:
    virtual ~SystemUi() = default;

    /// It fills the screen, and the game stands still and silent beneath it.
    virtual bool coversGame() const = 0;
    /// Called at the start of every frame with its real seconds and its input.
    virtual void update(float seconds, const InputState& input) = 0;
    virtual void draw(Painter& painter) = 0;
    virtual std::vector<UiItem> items() const = 0;
};

}  // namespace zorbel
