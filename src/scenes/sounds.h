#pragma once

namespace zorbel {

class World;
class singleton;

/// Adds the sound manager with its music and effects to the start-up scene, and gives the game state its
/// click.
void addSounds(World& world, singleton& state);

}  // namespace zorbel
