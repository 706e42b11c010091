/*
 * Builds a complete platform that draws into a surface in memory and keeps a calendar of its own.
 * Parts takes the options and joins the shared basics, canvas, audio and clock into the platform,
 * on which the local services are then built. Drawing goes through the canvas, passTime moves the
 * calendar, and savePicture and colorAt read the finished pixels back from the same surface.
 */
#include "host/headless/headless_host.h"

#include <SDL_image.h>

#include <algorithm>
#include <ctime>

#include "host/desktop/asset_folder.h"
#include "host/desktop/sdl_canvas.h"
#include "host/desktop/stderr_log.h"
#include "host/host_basics.h"
#include "host/local/local_services.h"
#include "host/sound/openal_output.h"
#include "host/sound/silent_output.h"

namespace zorbel {
namespace {

/// The last second of the year 9999: dates as the save file writes them have four digits for the year.
constexpr std::time_t kLastSecond = 253'402'300'799;

/// A calendar that knows no time zones. However long a run, it counts on to the end of the year 9999, and
/// stays there.
struct SteppedClock final : Clock {
    explicit SteppedClock(const DateTime& startTime) : start(startTime) {}

    // The fields are read as UTC both ways, so no daylight saving shifts them. From 12:00:00, an
    // elapsed 90.5 gives 12:01:30, as the fraction is dropped.
    DateTime now() const override {
        std::tm time{.tm_sec = start.second,
                     .tm_min = start.minute,
                     .tm_hour = start.hour,
                     .tm_mday = start.day,
                     .tm_mon = start.month - 1,
                     .tm_year = start.year - 1900};
        const std::time_t first = timegm(&time);
        const auto left = static_cast<double>(kLastSecond - first);
        // Compared as doubles before the cast, since converting a value too large for time_t would
        // be undefined.
        const std::time_t seconds = first + static_cast<std::time_t>(elapsed < left ? elapsed : left);
        gmtime_r(&seconds, &time);
        return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
    }

    DateTime start;
    double elapsed = 0;
};

struct KeptLog final : Log {
    void write(std::string_view text) override { lines.emplace_back(text); }

    std::vector<std::string> lines;
};

std::unique_ptr<AudioOutput> openAudio(const std::filesystem::path& recording) {
    const std::filesystem::path clips = assetFolder() / "sounds";
    return recording.empty() ? std::make_unique<SilentOutput>(clips) : openRecorder(clips, recording);
}

}  // namespace

// The members are made in the order of their declaration and destroyed in reverse: the log's two
// targets come before the reference to one of them, the surface outlives the renderer that draws
// on it, and the services go first, while the platform they use still exists.
struct HeadlessHost::Parts {
    Parts(const HostOptions& options, bool echoLog)
        : log(echoLog ? static_cast<Log&>(stderrLog) : keptLog),
          clock(options.startTime),
          basics(options, log),
          surface(owned(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(options.screen.size.x),
                                                       static_cast<int>(options.screen.size.y), 32,
                                                       SDL_PIXELFORMAT_RGB888),
                        "cannot make the screen")),
          renderer(owned(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw")),
          canvas(*renderer, options.screen.size, log),
          audio(openAudio(options.audioOut)),
          platform(basics.platformWith(canvas, *audio, clock, log)),
          services(platform, !options.offline) {}

    StderrLog stderrLog;
    KeptLog keptLog;
    Log& log;
    SteppedClock clock;
    HostBasics basics;
    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> renderer;
    SdlCanvas canvas;
    std::unique_ptr<AudioOutput> audio;
    Platform platform;
    LocalServices services;
};

HeadlessHost::HeadlessHost(const HostOptions& options, bool echoLog)
    : parts_(std::make_unique<Parts>(options, echoLog)) {}

HeadlessHost::~HeadlessHost() = default;

Platform& HeadlessHost::platform() {
    return parts_->platform;
}

LocalServices& HeadlessHost::services() {
    return parts_->services;
}

// Stays empty when the log is echoed, because the lines then go to stderrLog.
std::vector<std::string>& HeadlessHost::logLines() {
    return parts_->keptLog.lines;
}

void HeadlessHost::passTime(double seconds) {
    parts_->clock.elapsed += seconds;
}

void HeadlessHost::savePicture(const std::filesystem::path& file) {
    // SDL may hold drawing commands back in a batch; without the flush the surface could lack the
    // latest ones.
    SDL_RenderFlush(parts_->renderer.get());
    if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0) failSdl("cannot write " + file.string());
}

Color HeadlessHost::colorAt(Vec2 pixel) {
    SDL_Surface& surface = *parts_->surface;
    SDL_RenderFlush(parts_->renderer.get());
    const int x = std::clamp(static_cast<int>(pixel.x), 0, surface.w - 1);
    // Logical y counts up from the bottom and surface rows count down from the top: with a height
    // of 100, y 0 is row 99. A point outside gets the nearest edge pixel.
    const int y = std::clamp(surface.h - 1 - static_cast<int>(pixel.y), 0, surface.h - 1);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x], surface.format, &r, &g,
               &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

}  // namespace zorbel
