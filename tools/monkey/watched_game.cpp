/*
 * Plays the game frame by frame and stops at the first broken rule. frame() steps the harness, has
 * the ledger audit the step, then either takes up a newly loaded scene or checks panels and
 * flight, and last draws and reads the log. startAnew() has to come first, because it creates the
 * harness and the ledger that the rest use. The notes feed both the story of a fault and the
 * choice of frames to draw.
 */
#include "monkey/watched_game.h"

#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDeedsKept = 30;
/// The chance that any frame is drawn.
constexpr float kDrawChance = 0.0005f;
/// A line of the log with one of these in it tells of a fault.
constexpr std::string_view kAlarms[] = {"is missing",       "There is no scene", "SERIOUS",
                                        "shouldn't really", "could not be",      "Cannot read"};

}  // namespace

void WatchedGame::startAnew(const Options& options, const std::function<void(singleton&)>& prepare) {
    play_.reset();
    fs::remove_all(options.host.dataDir);
    play_.emplace(options);
    prepare(game());
    game().Save();
    // The run above only makes and saves the prepared state. restart() loads it and calls on the
    // ledger, which must exist by then.
    ledger_.emplace(findings_);
    restart(options, false);
}

void WatchedGame::restart(const Options& options, bool killed) {
    const fs::path folder = options.host.dataDir, kept = fs::path{folder} += "-kept";
    // Copied before shutdown, so that what the game writes while quitting isn't in the copy. The
    // old folder is removed before the rename, which can't replace a folder with files in it.
    if (killed) fs::copy(folder, kept, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    play_.reset();
    if (killed) {
        fs::remove_all(folder);
        fs::rename(kept, folder);
    }
    play_.emplace(options);
    enterStage();
    ledger_->auditRestart();
}

void WatchedGame::enterStage() {
    stage_ = Stage{play_->world()};
    flight_ = {};
    ++loads_;
    note("scene " + stage_.scene);
}

void WatchedGame::frame() {
    if (hasQuit()) return;
    const float length = random_.range(pace.shortest, pace.longest);
    // Asked before the step, because the step itself may change the answer.
    const bool simulated = !underSystemUi();
    play_->step(1, length);
    seconds_ += length;
    ++findings_.frames;

    ledger_->audit(*play_, stage_, length);
    if (stage_.gone()) {
        enterStage();
    } else if (simulated) {
        checkPanels();
        flight_.check(play_->world(), stage_);
        if (stage_.isLevel() && stage_.inFlight()) findings_.levelsLaunched.insert(game().theLevel);
    }

    if (showsSomethingNew() || random_.unit() < kDrawChance) {
        play_->draw();
        findings_.count("drawn frame");
    }
    checkLog();
}

void WatchedGame::checkPanels() {
    const bool paused = shows(stage_.pausePanel);
    const float scale = play_->world().time.scale;
    // The pause panel stays up during the fade to the menu.
    require(scale == (paused && !game().quitButtonWasPressedInPausePanel ? 0 : 1),
            "the time scale is {} {} the pause panel", scale, paused ? "under" : "without");
    require(shows(stage_.retryPanel) + shows(stage_.completePanel) + paused <= 1, "two panels show at once");
    require(!stage_.isLevel() || level().thereIsAPanelOnTheScreen() == stage_.covered(),
            "the level is wrong about whether a panel shows");
}

void WatchedGame::checkLog() {
    // Taking the lines out leaves the log empty, so each line is checked once.
    for (const std::string& line : std::exchange(play_->host().logLines(), {})) {
        for (const std::string_view alarm : kAlarms)
            require(line.find(alarm) == std::string::npos, "the log says: {}", line);
    }
}

// A picture is only missed when it is drawn.
bool WatchedGame::showsSomethingNew() {
    if (stage_.isLevel() && stage_.inFlight()) return drawn_.insert(game().theLevel).second;
    // The wait comes first in the condition, so the key isn't marked as drawn too early. After a
    // note at 10 s, the picture is due in the first frame past 10.3 s.
    return seconds_ - lastChange_ > 0.3 && drawn_.insert(stage_.scene + lastEvent_).second;
}

void WatchedGame::note(std::string_view deed) {
    findings_.count(deed);
    lastChange_ = seconds_;
    lastEvent_ = deed;
    if (deeds_.size() == kDeedsKept) deeds_.pop_front();
    deeds_.push_back(fmt::format("  frame {}: {}\n", findings_.frames, deed));
}

std::string WatchedGame::story() const {
    std::string text = fmt::format("in frame {} of {}, after:\n", findings_.frames,
                                   stage_.isLevel() ? game().theLevel : stage_.scene);
    for (const std::string& deed : deeds_) text += deed;
    return text;
}

}  // namespace zorbel
