#pragma once

#include <functional>
#include <memory>

#include "host/host_options.h"
#include "platform/platform.h"

namespace zorbel {

/// The platform on a desktop: a window, a mouse or a touch screen, and a sound card.
class DesktopHost {
public:
    /// Opens the window; throws std::runtime_error when there is no display.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost();

    const Platform& platform() const;

    /// Calls `frame` with the seconds since the last one, at the rate the game asks for, until it returns
    /// false, the window is closed or the process is told to end. A minimised window gets no frames.
    void run(const std::function<bool(float)>& frame);
    /// Puts what has been drawn on the screen. `run` does so after every frame.
    void present();

private:
    class Window;
    std::unique_ptr<Window> window_;
};

}  // namespace zorbel
