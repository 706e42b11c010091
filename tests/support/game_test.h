#pragma once

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "harness/temp_folder.h"
#include "state/singleton.h"

namespace zorbel {

/// A test that plays the assembled game, from an empty data folder.
class GameTest : public testing::Test {
protected:
    GameTest() { options.host.dataDir = folder.path(); }

    /// Quits the game if it runs, which saves, starts it anew, and plays until the splash is over.
    void start();
    /// Starts the game of a player who has been through the introductions and the consent, and whose save
    /// `prepare` may change further. It plays until the main menu has faded in.
    void startInMenu(const std::function<void(singleton&)>& prepare = {});
    /// The same, but goes on to load a level, and plays until that has faded in.
    void startInLevel(std::string_view key, const std::function<void(singleton&)>& prepare = {});
    void quit() { play.reset(); }

    /// The first node of that name that is not about to be removed; it must exist.
    Node& nodeNamed(std::string_view name);
    /// How many lines of this run's log contain a text.
    int logged(std::string_view text);

    TempFolder folder;
    /// These take effect at the next start.
    Options options;
    Harness::Hooks hooks;
    std::optional<Harness> play;
};

}  // namespace zorbel
