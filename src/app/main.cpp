/*
 * Runs the game on a desktop host, one game frame per host callback, until the world reports
 * quitting.
 */
#include "app/game.h"
#include "app/options.h"
#include "host/desktop/desktop_host.h"

int main(int argc, char** argv) {
    using namespace zorbel;
    return runWithOptions(Program::Game, argc, argv, [](const Options& options) {
        DesktopHost host{options.host};
        // Declared after the host, so it is destroyed first, while its platform still exists.
        Game game{host.platform(), options.settings, options.seed};
        host.run([&](float seconds) {
            game.frame(seconds, true);
            return !game.world().quitting();
        });
    });
}
