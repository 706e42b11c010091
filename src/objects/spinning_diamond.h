#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// A diamond. The Zorbel collects it by touch, after which it fades out and removes itself.
class spinningDiamond final : public Script {
public:
    /// The end of the name of a diamond that scrolls.
    static constexpr std::string_view kScrollSuffix = "_scroll";
    /// The animator's bool that starts the fade-out, which ends in the state "Idle".
    static constexpr std::string_view kFadeOut = "fade_out";

    /// It belongs to a belt.
    bool isScrolling() const { return node().name.ends_with(kScrollSuffix); }
    /// It has been counted, and is only fading out.
    bool isCollected() const { return iStartedFadeOut; }

private:
    void onFrame() override;
    void onTriggerEnter(Node& other) override;
    void scroll();

    bool iStartedFadeOut = false;
};

}  // namespace zorbel
