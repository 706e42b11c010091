#pragma once

#include "objects/crystal.h"

namespace zorbel {

/// The edge of the play area from which a hexagon grows.
enum class HexagonSide { Up, Down };

/// A hexagon's outline in the play area with the given left corners.
CrystalShape hexagonShape(HexagonSide side, Vec2 bottomLeft, Vec2 topLeft);

/// A crystal that never breaks, in the middle of the frame's top or bottom edge. Its node carries a trail and
/// a particle system.
class hexagon final : public Crystal {
public:
    explicit hexagon(HexagonSide side) : side_(side) {}

private:
    void onFrame() override;

    HexagonSide side_;
};

}  // namespace zorbel
