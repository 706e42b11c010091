#include "host/desktop/desktop_host.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "host/desktop/asset_folder.h"
#include "host/desktop/desktop_outlets.h"
#include "host/desktop/sdl_canvas.h"
#include "host/desktop/sdl_input.h"
#include "host/desktop/stderr_log.h"
#include "host/host_basics.h"
#include "host/local/local_services.h"
#include "host/sound/openal_output.h"

namespace zorbel {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kFrameAt60Hz = std::chrono::round<Steady::duration>(Seconds{1.0f / 60});
/// The part of the display that a new window may take, which leaves room for its title bar.
constexpr float kDisplayShare = 0.9f;

class WallClock final : public Clock {
public:
    DateTime now() const override {
        const std::time_t seconds = std::time(nullptr);
        std::tm local{};
        localtime_r(&seconds, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec};
    }
};

/// SDL's video system, for as long as this lives. It also turns SIGINT and SIGTERM into a quit event.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Tinted triangles need none of SDL's shaders, which it would all compile, into 9 MB.
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        // Where Wayland cannot be, its library complains on standard error if SDL so much as tries it.
        if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) failSdl("cannot open a display");
        // Without a display SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_Quit();
            throw std::runtime_error("cannot open a display");
        }
    }
    ~Video() { SDL_Quit(); }
};

Vec2 fittedToDisplay(Vec2 logicalSize) {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 fit = Vec2{display.w, display.h} * kDisplayShare / logicalSize;
    return glm::round(logicalSize * std::min({fit.x, fit.y, 1.0f}));
}

SdlPtr<SDL_Window> openWindow(glm::ivec2 size) {
    // Nothing here has depth, and a software driver fills plain shapes twice as fast without the buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return owned(SDL_CreateWindow("Zorbel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 "cannot open a window");
}

/// Has large blocks, such as textures, go back to the system when they are freed, instead of leaving holes.
void keepHeapCompact() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

class DesktopHost::Window {
public:
    explicit Window(const HostOptions& options)
        : allowFullScreen_(options.allowFullScreen),
          basics_(options, log_),
          window_(openWindow(options.windowSize.value_or(fittedToDisplay(options.screen.size)))),
          renderer_(owned(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw")),
          canvas_(*renderer_, options.screen.size, log_),
          platform_(basics_.platformWith(canvas_, *audio_, clock_, log_)),
          services_(platform_, !options.offline),
          input_(*window_, canvas_, basics_.input) {
        services_.setOutlets(desktopOutlets());
    }

    const Platform& platform() const { return platform_; }

    void present() { SDL_RenderPresent(renderer_.get()); }

    void run(const std::function<bool(float)>& frame) {
        due_ = Steady::now();
        for (Seconds span = kFrameAt60Hz; handleEvents() && frame(static_cast<float>(span.count()));) {
            present();
            followFullScreenWish();

            // Frames are timed from when they are due, not from when the thread happens to wake, so those
            // that are on time all have the same length, and the same number of physics steps.
            const auto next = std::max(due_ + kFrameAt60Hz * basics_.screen.vsyncCount, Steady::now());
            span = next - std::exchange(due_, next);
            std::this_thread::sleep_until(due_);
        }
    }

private:
    /// Takes the waiting events, and sleeps for as long as the window is minimised. False when it is time to
    /// quit.
    bool handleEvents() {
        for (SDL_Event event; minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            input_.handle(event);
            const bool minimised =
                SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
            if (minimised != std::exchange(minimised_, minimised)) {
                audio_->setSuspended(minimised || platform_.systemUi->coversGame());
                due_ = Steady::now();
            }
        }
        return true;
    }

    void followFullScreenWish() {
        const bool wanted = allowFullScreen_ && basics_.screen.fullScreen;
        if (wanted != std::exchange(fullScreen_, wanted)) {
            SDL_SetWindowFullscreen(window_.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
    }

    bool allowFullScreen_;
    bool fullScreen_ = false;
    bool minimised_ = false;
    /// When the frame under way was due.
    Steady::time_point due_;
    StderrLog log_;
    WallClock clock_;
    HostBasics basics_;
    Video video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlCanvas canvas_;
    std::unique_ptr<AudioOutput> audio_ = openSpeakers(assetFolder() / "sounds");
    Platform platform_;
    LocalServices services_;
    SdlInput input_;
};

DesktopHost::DesktopHost(const HostOptions& options) {
    keepHeapCompact();
    window_ = std::make_unique<Window>(options);
}

DesktopHost::~DesktopHost() = default;

const Platform& DesktopHost::platform() const {
    return window_->platform();
}

void DesktopHost::present() {
    window_->present();
}

void DesktopHost::run(const std::function<bool(float)>& frame) {
    window_->run(frame);
}

}  // namespace zorbel
