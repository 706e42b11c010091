#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// The glowing circle in which bounces and diamonds count double. Its node carries a trigger circle and a
/// particle system, which the launch switches on.
class comfortZone final : public Script {
    void onStart() override;
    void onTriggerEnter(Node& other) override;
    void onTriggerExit(Node& other) override;
};

}  // namespace zorbel
