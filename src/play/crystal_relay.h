#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Sits on each segment of a crystal, and hands its contacts to the level's mirror controller.
class edge_collider_segm_Hex final : public Script {
    void onCollision(const Collision& collision) override;
};

}  // namespace zorbel
