#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "brain/rules.h"
#include "platform/system_ui.h"

namespace zorbel::bot {

enum class Place { Splash, FirstIntro, SecondIntro, Menu, Level };

struct Diamond {
    Vec2 position;
    bool onBelt = false;
};

struct Crystal {
    std::vector<Vec2> outline;
    bool isGate = false;
};

/// What the screen showed after one frame. It holds positions and never velocities, and they are in world
/// units except where it says otherwise.
struct Sight {
    /// How many frames had been played.
    int frame = 0;
    Place place = Place::Splash;
    /// In pixels, and the map from the world to them.
    Vec2 screenSize;
    Affine toScreen;
    /// The texts and buttons, in pixels.
    std::vector<UiItem> items;

    Rules rules;
    Rect area;
    Vec2 zorbel;
    /// What the speed readout stands for, in units a second, and whether the FAST sign is up.
    float pace = 0;
    bool fastSign = false;
    bool mirrorStands = false;
    std::vector<Diamond> diamonds;
    std::vector<Crystal> crystals;
    std::optional<Vec2> blackHole, comfortZone;

    /// The text or button of that name, or null.
    const UiItem* item(std::string_view name) const {
        const auto found = std::ranges::find(items, name, &UiItem::name);
        return found == items.end() ? nullptr : &*found;
    }
};

}  // namespace zorbel::bot
