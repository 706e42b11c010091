#pragma once

namespace zorbel {

class Camera;
class World;

/// Adds the scene's camera, looking at the origin.
Camera& addCamera(World& world);

/// Adds the faint sky that lies behind every scene and every backdrop.
void addDeepSpace(World& world);

}  // namespace zorbel
