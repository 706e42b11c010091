#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Keeps the bands above and below the play area covered until it is revealed.
class maskManager final : public Script {
public:
    /// Each carries a graphic, and an animator that fades it out and ends in "Idle".
    Ref<Node> maskPanelUp, maskPanelDown;

    void fadeTheMaskOut();

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zorbel
