#pragma once

#include "host/local/ui/full_screen.h"

namespace zorbel {

/// The house interstitial: the shop's skins circle a Zorbel.
class InterstitialScreen final : public FullScreen {
public:
    explicit InterstitialScreen(const Screen& screen) : FullScreen(screen, "closeAdBtn", "Continue") {}

private:
    void paint(const Brush& brush) const override;
    std::vector<Caption> captions() const override;
};

}  // namespace zorbel
