#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// The panel of a completed level.
class completePanel final : public Script {
public:
    /// The active skin allows the level to continue with.
    bool heHasTheNeededSkinToPlayTheNextLevel() const { return heHasTheCorrectSkinForThisLevel; }

private:
    bool heHasTheCorrectSkinForThisLevel = false;
};

}  // namespace zorbel
