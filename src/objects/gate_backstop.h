#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// An unseen edge just behind the gate's opening that ends the run as the frame does, so that a Zorbel which
/// passes through without completing the level cannot fly off. Its node carries an edge collider.
class GateBackstop final : public Script {
public:
    /// Carries the edge handler.
    Ref<Node> screenEdges;

private:
    void onStart() override;
    void onCollision(const Collision& collision) override;
};

}  // namespace zorbel
