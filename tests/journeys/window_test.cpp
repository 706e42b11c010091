#include "support/game_test.h"
#include "support/programs.h"

namespace zorbel {
namespace {

using RealWindow = GameTest;

/// Runs on a display of its own, with the game's path as its argument. It only ever waits for the game's own
/// signs, so a slow machine merely takes longer.
constexpr std::string_view kPlayer = R"sh(
"$1" --data-dir . --screen 270x480 --dpi 120 2>log &
game=$!
trap 'kill -KILL $game 2>/dev/null; cat log' EXIT

repeat_until() {
    until eval "$1"; do
        kill -0 $game && [ $SECONDS -lt 400 ] || { echo "gave up waiting for: $1"; exit 1; }
        eval "$2"
        sleep 0.2
    done
}

repeat_until 'window=$(xdotool search --onlyvisible --name "^Zorbel$")'
repeat_until 'grep -q "Saved in tapOnZorbelIntro" log' 'xdotool mousemove --window $window 135 240 click 1'
repeat_until 'grep -q "currently open scenes" log'

rm qeb.qeb
kill -TERM $game
wait $game
)sh";

TEST_F(RealWindow, MouseClicksGetThroughTheFirstIntroductionAndATerminationSaves) {
    folder.write("player.sh", kPlayer);
    // The graphics libraries never free what they load; the headless tests watch for our own leaks.
    const ShellResult result =
        shell(folder.path(),
              "env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 "
              "xvfb-run -a -s '-screen 0 800x600x24 -noreset' bash player.sh " +
                  program("zorbel"));
    ASSERT_EQ(result.status, 0) << result.output;

    start();
    EXPECT_EQ(play->world().sceneName(), scenes::kSecondIntro) << result.output;
}

}  // namespace
}  // namespace zorbel
