#pragma once

#include <functional>

#include "engine/scene/script.h"

namespace zorbel {

/// Fades its node in when the game has been waiting for a tap on the Zorbel for a while, and out when it no
/// longer is.
class TapCue final : public Script {
public:
    std::function<bool()> awaitsATap;
    /// The seconds of waiting before it appears.
    float patience = 0;

private:
    void onFrame() override;

    float waited_ = 0;
};

}  // namespace zorbel
