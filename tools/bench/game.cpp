// zorbel-bench-game [TAPES]: the game as zorbel-bench measures its start and its memory. It opens a window,
// prints an empty line at its first picture, plays the tapes in the file, if one is given, and prints its
// process status, as zorbel-bare-window does. It is a program of its own so that nothing of the measuring,
// such as the benchmark library, is counted with the game.

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "bench/stage.h"
#include "harness/temp_folder.h"

int main(int argc, char** argv) {
    using namespace zorbel;
    using namespace zorbel::bench;
    const TempFolder folder;
    Options options;
    options.host.dataDir = folder.path();
    options.host.windowSize = kWindowSize;
    const std::filesystem::path tapes = argc > 1 ? argv[1] : "";
    try {
        Stage stage{options};
        {
            Game running{stage.platform(), options.settings, options.seed};
            stage.show(running);
            std::cout << std::endl;
        }
        if (!tapes.empty()) stage.tourMenu([](std::string_view, double) {});
        forEachTapeIn(tapes, [&](const Tape& tape) {
            for (Replay replay = stage.start(tape); !replay.finished();) stage.skim(replay);
        });
        std::cout << std::ifstream{"/proc/self/status"}.rdbuf();
        return 0;
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "zorbel-bench-game: {}\n", failure.what());
        return 1;
    }
}
