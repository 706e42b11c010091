// zorbel-bot: plays the real game by touch, within a person's limits, to show that every level can be won.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "body/jobs.h"
#include "body/session.h"
#include "levels/level_catalogue.h"
#include "state/level_key.h"

namespace zorbel::bot {
namespace {

// What a command line asks for. `keys` first holds what was typed after `--level`; `parse` turns
// that into real keys, or into all of them if none was named.
struct Request {
    Setup setup;
    std::vector<std::string> keys;
    bool campaign = false;
    // `hardware_concurrency` may give 0 when the number of cores is unknown, and one job is the
    // least that makes sense.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
};

/// The keys of the first mode, released or not.
std::vector<std::string> allKeys() {
    std::vector<std::string> keys;
    // The count ends at the first number without an entry, so a gap in the numbering would hide
    // the levels after it.
    for (int number = 1; findLevelEntry(levelKey(1, number)); ++number) keys.push_back(levelKey(1, number));
    return keys;
}

/// A level may be named by its key or by its number.
std::string keyFor(const std::string& name) {
    const std::vector<std::string> keys = allKeys();
    // `allKeys` starts at number 1 and skips none, so index 2 answers to its key and to "3".
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (name == keys[i] || name == std::to_string(i + 1)) return keys[i];
    }
    throw CLI::ValidationError("--level", fmt::format("the first mode has no level \"{}\"", name));
}

// The options write into this function's own variables, so whatever depends on them has to come
// after `app.parse`.
Request parse(CLI::App& app, int argc, char** argv) {
    Request request;
    float handicap = 1;
    app.add_option("--seed", request.setup.seed, "The random seed (1)")->check(CLI::NonNegativeNumber);
    CLI::Option* levels =
        app.add_option("--level", request.keys, "Play only these, by key or number (all)")->type_name("KEY");
    app.add_flag("--campaign", request.campaign, "Play from a new save to the end of the first mode")
        ->excludes(levels);
    app.add_option("--jobs", request.jobs, "How many levels to play side by side (one a core)")
        ->check(CLI::Range(1, 256));
    app.add_option("--handicap", handicap, "Be this many times slower and less exact, to gauge a level (1)")
        ->check(CLI::Range(1.0, 5.0));
    app.parse(argc, argv);

    request.setup.limits = Limits{}.times(handicap);
    for (std::string& key : request.keys) key = keyFor(key);
    if (request.keys.empty()) request.keys = allKeys();
    return request;
}

void print(const Score& score) {
    fmt::print("{:<21}  {:<4}  tries {:>2}  seconds {:>5.1f}  diamonds {:>3}  ({})\n", score.key,
               score.won ? "won" : "MISS", score.tries, score.seconds, score.diamonds, score.remark);
    // Without a flush, piped output would hold the lines back until its buffer filled.
    std::fflush(stdout);
}

bool runLevels(const Request& request) {
    // The result is taken as the number of levels not won. With 12 keys and 2 misses this prints
    // "10 of 12 levels won" and gives false.
    const int misses = runSideBySide(request.keys, request.jobs, [&](const std::string& key) {
        const Score score = playLevel(key, request.setup);
        print(score);
        return score.won;
    });
    fmt::print("{} of {} levels won\n", std::ssize(request.keys) - misses, request.keys.size());
    return misses == 0;
}

bool runCampaign(const Request& request) {
    const std::string failure = playCampaign(request.setup, print);
    fmt::print("{}\n", failure.empty() ? "Campaign completed: red skin bought, mode-completed panel reached"
                                       : "Campaign failed: " + failure);
    return failure.empty();
}

}  // namespace
}  // namespace zorbel::bot

int main(int argc, char** argv) {
    using namespace zorbel::bot;
    CLI::App app{"Plays Zorbel by touch, within a person's limits.", "zorbel-bot"};
    // The status is 2 while the command line is being read, and 1 for a failure after that.
    int failureStatus = 2;
    try {
        const Request request = parse(app, argc, argv);
        failureStatus = 1;
        return (request.campaign ? runCampaign(request) : runLevels(request)) ? 0 : 1;
    } catch (const CLI::Success& request) {
        // A call for help arrives as `CLI::Success`, which is a `std::runtime_error` too, so this
        // handler has to stand before the general one.
        return app.exit(request);
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), failure.what());
        return failureStatus;
    }
}
