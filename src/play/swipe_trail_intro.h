#pragma once

#include "play/mirror_controller.h"

namespace zorbel {

/// The mirror controller of the second introduction, which has no level state: it only counts and speeds up.
class SwipeTrail2IntroLvl final : public MirrorController {
public:
    void destroyAllMirrorsOnTheScreen() override;
    void collisionWithEdgeColSegment(const Collision& myCol) override;
    /// That many speed steps can be taken off, and the player can pay the price.
    bool possibleToSlowDown(int amount, int diamondPrice) const;

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zorbel
