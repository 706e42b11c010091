// zorbel-monkey: plays the game at random, checks every frame, and tells how far it got and what broke.

#include <CLI/CLI.hpp>

#include "levels/level_catalogue.h"
#include "monkey/monkey.h"

int main(int argc, char** argv) {
    using namespace zorbel;

    std::uint64_t seed = 1;
    long frames = 100'000;
    CLI::App app{"Plays Zorbel at random until something breaks.", "zorbel-monkey"};
    app.add_option("--seed", seed, "The random seed (1)");
    app.add_option("--frames", frames, "How many frames to play (100000)")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const auto folder = std::filesystem::temp_directory_path() / fmt::format("zorbel-monkey-{}", seed);
    const Findings findings = runMonkey(seed, frames, folder);

    for (const auto& [event, count] : findings.events) fmt::print("{:8} {}\n", count, event);
    fmt::print("Seed {}: {} frames; of {} levels, {} launched and {} completed.\n", seed, findings.frames,
               levelCatalogue().size(), findings.levelsLaunched.size(), findings.levelsCompleted.size());
    if (!findings.fault.empty()) {
        fmt::print("FAULT: {}Its picture and the save are in {}\n", findings.fault, folder.string());
        return 1;
    }
    std::filesystem::remove_all(folder);
}
