#pragma once

#include "scenes/widgets.h"

namespace zorbel {

/// The glass card of a modal panel. It hangs just below the mission text, and always closes around its title,
/// its note and whichever of its buttons show.
struct PanelCard {
    Text& title;
    /// A line under the title, which takes no room while it is empty.
    Text& note;
    /// The buttons' parent. Its units are larger than the canvas's, so that buttons which the panels' scripts
    /// put 73 apart are still a finger tall.
    Node& buttons;
    /// Marks the middle of the card's bottom edge, for offers that hang below it.
    Node& footer;

    /// Adds a button, `y` above the others' origin. The taller, bright one is the button to go on with.
    Button& addPlain(std::string_view name, std::string_view label, float y = 0) const;
    Button& addPrimary(std::string_view name, std::string_view label, float y = 0) const;
    /// One with a face pale enough for a red label.
    Button& addOffer(std::string_view name, std::string_view label, float y = 0) const;
};

/// What tells one panel from another.
struct PanelLook {
    std::string_view title;
    /// The picture in the medallion on the card's top edge, and its colour.
    std::string_view emblem;
    Color accent;
    /// How much the panel darkens the scene, from 0 to 1. It takes every press either way.
    float shade = 0.55f;
    /// It opens with rays and a fountain of glints.
    bool festive = false;
    /// How high the card's top edge hangs, as a share of its panel's height, before the room it leaves above
    /// for the Zorbel's story.
    float top = 0.8f;
};

/// Builds the card on an element that covers most of the screen. It eases in each time that is shown.
PanelCard addPanelCard(Node& panel, const PanelLook& look);

}  // namespace zorbel
