/*
 * Starts the game for the tests and looks things up in it. The prepared starts run it twice: the
 * first run takes the changes to the state, and the second loads them from its save.
 */
#include "support/game_test.h"

#include <algorithm>

namespace zorbel {

void GameTest::start() {
    // Destroys the old game before making the new one, so that its save is there to be read.
    play.emplace(options, hooks);
    play->waitUntil([&] { return play->world().splashFinished(); });
}

void GameTest::startInMenu(const std::function<void(singleton&)>& prepare) {
    play.emplace(options);
    game().firstIntroSceneCompleted = game().secondIntroSceneCompleted = game().heAgreedWithPrivacy = true;
    if (prepare) prepare(game());
    start();
    play->wait(0.2f);
}

void GameTest::startInLevel(std::string_view key, const std::function<void(singleton&)>& prepare) {
    startInMenu(prepare);
    play->loadLevel(key);
    play->wait(2.2f);
}

Node& GameTest::nodeNamed(std::string_view name) {
    // The search goes by components, so a node without one is not found.
    for (const Component* component : play->world().findComponents<Component>()) {
        if (component->node().name == name && !component->node().doomed()) return component->node();
    }
    throw std::runtime_error("There is no node named " + std::string{name});
}

int GameTest::logged(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(play->host().logLines(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace zorbel
