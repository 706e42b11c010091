#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Follows the name of a diamond that scrolls.
inline constexpr std::string_view kScrollSuffix = "_scroll";

constexpr bool thisDiamondIsScrolling(std::string_view diamondName) {
    const std::size_t position = diamondName.find(kScrollSuffix);
    return position != std::string_view::npos && position > 0;
}

/// A diamond. The Zorbel collects it by touch, after which it fades out and removes itself.
class spinningDiamond final : public Script {
public:
    /// The animator's bool that starts the fade-out, which ends in the state "Idle".
    static constexpr std::string_view kFadeOut = "fade_out";

    /// It belongs to a belt.
    bool isScrolling() const { return thisDiamondIsScrolling(node().name); }
    /// It has been counted, and is only fading out.
    bool isCollected() const { return iStartedFadeOut; }

private:
    void onFrame() override;
    void onTriggerEnter(Node& other) override;
    void scroll();

    bool iStartedFadeOut = false;
};

}  // namespace zorbel
