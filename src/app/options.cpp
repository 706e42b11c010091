/*
 * Turns the command line into an Options value, runs a program with it and maps failures to exit
 * statuses. CLI11 first collects the values, many as raw strings; the parse functions then check
 * and convert those, and throw the same kind of error as the library does. The exit status depends
 * on whether parsing had finished when the failure came.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <random>

#include "app/settings_file.h"

namespace zorbel {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

/// Reads the whole of `text` by a scanf format of whole numbers that ends in %n.
template <class... Numbers>
bool scan(const std::string& text, const char* format, Numbers&... numbers) {
    int length = 0;
    // %n stores the number of characters read but is not counted in the result. Comparing it with
    // the size refuses trailing text: "800x600a" gives both numbers but stops after 7 of 8
    // characters.
    return std::sscanf(text.c_str(), format, &numbers..., &length) == sizeof...(numbers) &&
           length == std::ssize(text);
}

Vec2 parseScreen(const std::string& text) {
    int width = 0, height = 0;
    // The width of five digits keeps the numbers within int. 1080x1920 passes, while 199x400 fails
    // on its smaller side.
    if (!scan(text, "%5dx%5d%n", width, height) || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--screen",
                                   fmt::format("takes WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return {width, height};
}

Rect parseSafeArea(const std::string& text, Vec2 screen) {
    int x = 0, y = 0, width = 0, height = 0;
    const bool read = scan(text, "%5d,%5d,%5d,%5d%n", x, y, width, height);
    const Rect area{{x, y}, {width, height}};
    // A rectangle that just touches the far edges of the screen passes; an empty one does not.
    if (!read || area.empty() || x < 0 || y < 0 || area.right() > screen.x || area.top() > screen.y) {
        throw CLI::ValidationError("--safe-area", "takes X,Y,W,H, a rectangle inside the screen");
    }
    return area;
}

DateTime parseTime(const std::string& text) {
    DateTime t;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The calendar check refuses days that a month lacks: 2026-02-29 fails and 2028-02-29 passes.
    if (!scan(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", t.year, t.month, t.day, t.hour, t.minute, t.second) ||
        t.year < 1 || !(std::chrono::year{t.year} / t.month / t.day).ok() || !within(t.hour, 0, 23) ||
        !within(t.minute, 0, 59) || !within(t.second, 0, 59)) {
        throw CLI::ValidationError("--now", "takes a time such as 2026-12-20T01:13:44");
    }
    return t;
}

std::filesystem::path parseRecording(const std::string& text) {
    std::error_code ignored;
    // Made absolute so that a bare file name has a parent folder to test, the current one.
    const std::filesystem::path file = std::filesystem::absolute(text, ignored);
    if (!is_directory(file.parent_path(), ignored) || is_directory(file, ignored))
        throw CLI::ValidationError("--audio-out", "takes a file in a folder that exists");
    return file;
}

std::filesystem::path userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and an empty one falls through to
    // HOME too.
    if (data && *data == '/') return std::filesystem::path{data} / "zorbel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/zorbel";
}

Options parse(CLI::App& app, Program program, int argc, char** argv) {
    Options options;
    HostOptions& host = options.host;
    std::string dataDir = userDataFolder(), settings, screen, safeArea, now, audioOut;
    int dpi = static_cast<int>(host.screen.dpi);

    app.add_option("--data-dir", dataDir, "The folder of the save file; created when missing")
        ->type_name("DIR");
    app.add_option("--settings", settings, "A JSON object that overrides the default settings")
        ->type_name("FILE");
    app.add_option("--screen", screen, "The logical screen, in pixels (1080x1920)")->type_name("WxH");
    app.add_option("--dpi", dpi, "Its pixels per inch (480)")->check(CLI::Range(72, 1000));
    app.add_option("--safe-area", safeArea, "The part of it that no notch covers")->type_name("X,Y,W,H");
    app.add_flag("--offline", host.offline, "Report the network as unreachable");
    if (program == Program::Game) {
        app.add_flag("--fullscreen", host.allowFullScreen, "Let the game fill the display");
        // The game draws a fresh seed for a run; the driver keeps the default unless --seed
        // changes it, so its runs can be repeated.
        options.seed = std::random_device{}();
    } else {
        app.add_option("--seed", options.seed, "The random seed (1)")->check(CLI::NonNegativeNumber);
        app.add_option("--now", now, "The local time at the start")->type_name("YYYY-MM-DDThh:mm:ss");
        app.add_option("--audio-out", audioOut, "Record the mix as 16-bit PCM")->type_name("FILE.wav");
    }
    app.parse(argc, argv);

    if (dataDir.empty()) throw CLI::ValidationError("--data-dir", "takes a folder");
    host.dataDir = dataDir;
    host.screen.dpi = static_cast<float>(dpi);
    if (app.count("--screen")) host.screen.size = parseScreen(screen);
    // The safe area is checked against the final screen size, so --screen has to be handled first.
    // Without the option the whole screen counts as safe.
    host.screen.safeArea =
        app.count("--safe-area") ? parseSafeArea(safeArea, host.screen.size) : Rect{{}, host.screen.size};
    // --now and --audio-out are registered for the driver alone, and CLI11 throws when asked to
    // count an unknown option, so the program is tested first.
    if (program == Program::Driver && app.count("--now")) host.startTime = parseTime(now);
    if (program == Program::Driver && app.count("--audio-out")) host.audioOut = parseRecording(audioOut);
    if (app.count("--settings")) options.settings = readSettingsFile(settings);
    return options;
}

}  // namespace

int runWithOptions(Program program, int argc, char** argv, const std::function<void(const Options&)>& run) {
    CLI::App app{program == Program::Game ? "Zorbel: keep the light in play."
                                          : "Plays Zorbel by commands on standard input.",
                 program == Program::Game ? "zorbel" : "zorbel-drive"};
    // A failure while parsing is a usage error, status 2; once the options are complete it drops
    // to 1.
    int failureStatus = 2;
    try {
        const Options options = parse(app, program, argc, argv);
        failureStatus = 1;
        run(options);
        return 0;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception that is also a std::runtime_error, so this
        // handler must stand before the general one.
        return app.exit(request);
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), failure.what());
        // The host can find an option bad only after the run has begun, so BadHostOption still
        // gives 2 then.
        return dynamic_cast<const BadHostOption*>(&failure) ? 2 : failureStatus;
    }
}

}  // namespace zorbel
