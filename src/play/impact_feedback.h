#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Fades its node's sprite out by a tenth every tenth of a second, and then destroys the node.
class impactFeedback final : public Script {
    void onStart() override;
    Routine fadeItOut(float delay);
};

}  // namespace zorbel
