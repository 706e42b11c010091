#pragma once

#include <string_view>

#include "engine/scene/routine.h"
#include "platform/color.h"

namespace zorbel {

/// The colours of one of the Zorbel's skins. The menu and the level share them.
struct Skin {
    /// As `activeSkin` spells it.
    std::string_view name;
    /// The sprite, and the sparks and tail in a level.
    Color sprite;
    /// The corona's particles.
    Color corona;
    /// The second and third keys of the inner glow.
    Color innerEarly, innerLate;
};

/// The skin of exactly that name, or null.
const Skin* findSkin(std::string_view name);
/// The skin that the player wears; the default one if the save file names none that exists.
const Skin& activeSkinColors();

/// How long the inner glow's particles live at a `zorbelProgress`, in seconds.
float innerGlowLifetime(int zorbelProgress);

/// Dresses a Zorbel in the active skin and at the current graphics level: its sprite, its own particles
/// and the inner glow of its first child. Both systems are restarted.
void dressZorbel(Node& zorbel);
/// Colours what a Zorbel in flight has besides: the sparks of its second child and the tail of its third.
void dressZorbelTail(Node& zorbel);
/// After five seconds, shows the inner glow on high graphics and hides it on low.
Routine disableChildPS(Ref<Node> zorbel);

}  // namespace zorbel
