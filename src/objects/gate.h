#pragma once

#include "objects/crystal.h"

namespace zorbel {

/// The gate's arrow head, pointing left from `gatePos` on the frame's right edge.
CrystalShape gateShape(Vec2 gatePos, float playAreaWidth, float zorbelRadius);

/// The crystal that guards the diamond in the opening of the frame's right edge. It only draws itself: the
/// crystal bounce wears it down and breaks it. Its node carries a trail and a particle system.
class gate final : public Crystal {
public:
    Ref<Node> Zorbel;
    /// A particle system, tagged as a break point of the gate.
    Template breakPointTemplate;

    /// Tells it where the opening is. It draws itself there once the intro texts are through.
    void setGatePos(Vec3 position);
    Vec3 getGatePos() const { return GatePos; }
    /// The colour of its outline, which the inner lines take too.
    Color getInitialGateColor() const;
    /// The width to which the inner lines thin as the gate loses its life, in world units.
    float getFinalInnerLineWidth() const { return crystalLineWidth; }
    /// Puts a fresh break point on each vertex, for the next hit.
    void instantiateNewBreakPointGate();

private:
    static constexpr float crystalLineWidth = 0.04f;

    void onFrame() override;
    void onVertex(Vec2 vertex) override;
    bool isSolid() const override;

    Vec3 GatePos;
    bool iSetTheGatePos = false;
};

}  // namespace zorbel
