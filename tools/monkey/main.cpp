// zorbel-monkey: plays the game at random, checks every frame, and tells how far it got and what broke.

#include <CLI/CLI.hpp>

#include "harness/temp_folder.h"
#include "levels/level_catalogue.h"
#include "monkey/monkey.h"

// Returns 0 when the run ends without a fault and 1 when one was found, so a script can tell them
// apart.
int main(int argc, char** argv) {
    using namespace zorbel;

    std::uint64_t seed = 1;
    long frames = 100'000;
    CLI::App app{"Plays Zorbel at random until something breaks.", "zorbel-monkey"};
    app.add_option("--seed", seed, "The random seed (1)");
    app.add_option("--frames", frames, "How many frames to play (100000)")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // The folder goes when main returns, so whatever is to outlive the run has to be copied out
    // first.
    const TempFolder folder;
    const Findings findings = runMonkey(seed, frames, folder.path());

    for (const auto& [event, count] : findings.events) fmt::print("{:8} {}\n", count, event);
    fmt::print("Seed {}: {} frames; of {} levels, {} launched and {} completed.\n", seed, findings.frames,
               levelCatalogue().size(), findings.levelsLaunched.size(), findings.levelsCompleted.size());
    if (findings.fault.empty()) return 0;

    // The seed in the name keeps the pictures of different runs apart, while a repeated run
    // replaces its own. The relative path puts it in the working directory.
    const std::string picture = fmt::format("monkey-{}.png", seed);
    std::filesystem::copy(folder.path() / "fault.png", picture,
                          std::filesystem::copy_options::overwrite_existing);
    fmt::print("FAULT: {}The last frame is in {}.\n", findings.fault, picture);
    return 1;
}
