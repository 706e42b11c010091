#include "objects/gate_backstop.h"

#include "engine/physics/collider.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// How far behind the frame it stands, in world units.
constexpr float kSetBack = 0.1f;

}  // namespace

void GateBackstop::onStart() {
    const float x = game().p3.x + kSetBack;
    node().get<EdgeCollider>().points = {{x, game().p4.y}, {x, game().p3.y}};
    node().setActive(level().levelHasGate);
}

void GateBackstop::onCollision(const Collision& collision) {
    tellScripts(*screenEdges, [&](Script& script) { script.onCollision(collision); });
}

}  // namespace zorbel
