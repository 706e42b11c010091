#pragma once

#include <functional>
#include <optional>

#include "bench/tape.h"
#include "host/desktop/desktop_host.h"

namespace zorbel::bench {

/// The size of every window that is measured.
inline constexpr Vec2 kWindowSize{540, 960};

/// A real window in which frames are timed. It does not wait for the display's refresh, so a frame's time is
/// the work it takes, from the input to the screen.
class Stage {
public:
    explicit Stage(const Options& options);

    const Platform& platform() const { return host_->platform(); }

    Replay start(const Tape& tape) {
        return {platform(), options_, tape, [this] { host_->present(); }};
    }

    /// These play the next frame, and give its seconds.
    double show(Game& running);
    double show(Replay& replay);
    /// Plays the frame that builds a level and the next, which is its first picture, and gives their seconds.
    double showLoad(Replay& replay);
    /// Plays a second of a replay, or what is left of it, and draws only its last frame. Gives the processor
    /// seconds of that frame.
    double skim(Replay& replay);

    /// Boots a game, opens each page of the main menu, starts a level, pauses it and loses it. It reports the
    /// seconds of every frame after the splash.
    void tourMenu(const std::function<void(std::string_view place, double seconds)>& report);

private:
    const Options& options_;
    std::optional<DesktopHost> host_;
};

}  // namespace zorbel::bench
