#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// The way from the menu into a level, on the menu's full-screen black image, which is hidden until then.
/// The fade runs here and not on the button that asked for it, because that button's panel may close
/// meanwhile.
class LevelStartFade final : public Script {
public:
    /// Fades the picture and the music out, then loads the level scene for the game state's `theLevel`.
    /// `beforeLoad`, if given, is called once the screen is black.
    void begin(std::function<void()> beforeLoad = {});
    /// A level is being started, and no other may be.
    bool imLoadingNextLevel() const { return node().active(); }

private:
    void onFrame() override;

    std::function<void()> beforeLoad_;
};

}  // namespace zorbel
