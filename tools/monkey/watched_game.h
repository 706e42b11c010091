#pragma once

#include <deque>

#include "engine/scene/random.h"
#include "harness/harness.h"
#include "monkey/findings.h"
#include "monkey/flight_watch.h"
#include "monkey/ledger.h"
#include "monkey/stage.h"

namespace zorbel {

class singleton;

/// The game with every check on it. Each frame, and each start, throws a Fault if a rule is broken.
class WatchedGame {
public:
    /// The frame times, in seconds, from which each frame's is drawn.
    struct Pace {
        float shortest = Harness::kFrame, longest = Harness::kFrame;
    };

    WatchedGame(Findings& findings, std::uint64_t seed) : findings_(findings), random_(seed) {}

    /// Starts the game from an emptied data folder, with a save that `prepare` may change.
    void startAnew(const Options& options, const std::function<void(singleton&)>& prepare);
    /// Quits, and starts again from the save. If `killed`, what the game saves on quitting is lost.
    void restart(const Options& options, bool killed);

    Pace pace;
    /// Plays one frame; none once the game has quit. Now and then, and when it shows something for the first
    /// time, the frame is drawn.
    void frame();
    /// The real seconds played so far.
    double seconds() const { return seconds_; }
    bool hasQuit() { return play_->world().quitting(); }
    /// An ad or the leaderboard fills the screen.
    bool underSystemUi() { return play_->host().platform().systemUi->coversGame(); }

    Harness& play() { return *play_; }
    const Stage& stage() const { return stage_; }
    /// Counts the loads of scenes.
    int loads() const { return loads_; }

    /// Counts something that the player does, and keeps it for the story of a fault.
    void note(std::string_view deed);
    /// Where the game stands, and the last deeds.
    std::string story() const;

private:
    void enterStage();
    void checkPanels();
    void checkLog();
    bool showsSomethingNew();

    Findings& findings_;
    Random random_;
    std::optional<Harness> play_;
    std::optional<Ledger> ledger_;
    Stage stage_;
    FlightWatch flight_;
    double seconds_ = 0;
    /// The last deed or change of scene, and the real seconds at it.
    std::string lastEvent_;
    double lastChange_ = 0;
    int loads_ = 0;
    std::set<std::string> drawn_;
    std::deque<std::string> deeds_;
};

}  // namespace zorbel
