#include "body/session.h"

#include <fmt/format.h>

#include <utility>

#include "body/eyes.h"
#include "body/finger.h"
#include "brain/player.h"
#include "engine/physics/body.h"
#include "harness/harness.h"
#include "harness/temp_folder.h"
#include "levels/level_state.h"
#include "play/counters.h"
#include "play/swipe_trail.h"
#include "state/singleton.h"

namespace zorbel::bot {
namespace {

/// The longest that a run may last, and the way from one run to the next.
constexpr float kLongestRun = 600, kLongestWay = 180;
/// From the end of a run until its diamonds have been paid, and before the bot presses the panel.
constexpr float kPayingSeconds = 1.4f;

/// A game with the bot in front of it.
class Session {
public:
    explicit Session(const Setup& setup)
        : harness_({.host = {.dataDir = folder_.path()}, .seed = setup.seed}),
          eyes_(harness_, setup.limits),
          finger_(harness_, setup.limits, ~setup.seed),
          player_(setup.limits) {}

    Harness& harness() { return harness_; }

    /// Lets the bot play until a condition holds, and gives the seconds that took; nothing after `limit`.
    std::optional<float> playUntil(const std::function<bool()>& condition, float limit) {
        for (int frames = 0; frames <= framesOf(limit); ++frames) {
            if (condition()) return secondsOf(frames);
            finger_.move();
            harness_.step();
            if (const Sight* sight = eyes_.look()) finger_.start(player_.act(*sight, finger_.isFree()));
        }
        return {};
    }

    /// Lets it play on to the next level that is launched, and through all its tries at that.
    Score playNextLevel() {
        Score score;
        while (!score.won && score.tries < kMostTries) {
            const bool launched = playUntil([&] { return zorbelFlies(); }, kLongestWay).has_value();
            score.key = game().theLevel;
            if (!launched) return giveUp(score, "found no way on in " + harness_.world().sceneName());

            ++score.tries;
            const int balance = game().diamonds;
            const auto seconds = playUntil([] { return level().thereIsAPanelOnTheScreen(); }, kLongestRun);
            if (!seconds) return giveUp(score, "the run never ended");

            score.seconds = *seconds;
            score.remark = leftovers(*seconds);
            playUntil([] { return false; }, kPayingSeconds);
            score.won = harness_.world().find(tags::kPen)->get<SwipeTrail>().completePanel->active();
            score.diamonds = game().diamonds - balance;
        }
        return score;
    }

private:
    bool zorbelFlies() {
        return LvlVarHolder::varHolder && !level().thereIsAPanelOnTheScreen() &&
               harness_.world().find(tags::kZorbel)->get<Body>().velocity != Vec2{};
    }

    static Score giveUp(Score score, std::string reason) {
        score.remark = std::move(reason);
        return score;
    }

    static std::string leftovers(float seconds) {
        const LvlVarHolder& run = level();
        std::string text = fmt::format("top speed {:.0f}", game().previousSpeedOfForce);
        const auto add = [&](int used, int pool, std::string_view unit) {
            text += fmt::format(", {} of {} {} left", pool - used, pool, unit);
        };
        if (run.lvlHasStopWatchObject && run.progressEvent != progress::kSecond)
            add(static_cast<int>(std::ceil(seconds)), run.stopWatchStartTime, "s");
        if (run.levelHasMirrorCount)
            add(countingMirrors::countMirr->getTheNumberOfMirrors(), run.levelMirrorPool, "mirrors");
        if (run.levelHasVertexCount)
            add(countingVertices::countVertex->getTheNumberOfVertices(), run.levelVertexPool, "points");
        return text;
    }

    TempFolder folder_;
    Harness harness_;
    Eyes eyes_;
    Finger finger_;
    Player player_;
};

}  // namespace

Score playLevel(const std::string& key, const Setup& setup) {
    // Each level has a seed of its own, or all would be launched the same way.
    Setup own = setup;
    for (const char letter : key) own.seed = own.seed * 31 + static_cast<unsigned char>(letter);

    Session session{own};
    Harness& harness = session.harness();
    game().firstIntroSceneCompleted = game().secondIntroSceneCompleted = game().heAgreedWithPrivacy = true;
    harness.waitUntil([&] { return harness.world().splashFinished(); });
    harness.loadLevel(key);
    return session.playNextLevel();
}

std::string playCampaign(const Setup& setup, const std::function<void(const Score&)>& report) {
    constexpr int kLastLevel = 80;
    Session session{setup};
    for (int number = 1; number <= kLastLevel; ++number) {
        const Score score = session.playNextLevel();
        report(score);
        if (!score.won) return "a level was not won";
        if (score.key != levelKey(1, number)) return fmt::format("level {} was due", number);
    }
    if (!game().findShopItem(items::kRedSkin)->itemPurchased) return "the red skin was never bought";
    const bool ended = std::ranges::any_of(
        session.harness().ui(), [](const UiItem& item) { return item.text.starts_with("Mode completed"); });
    return ended ? "" : "the mode-completed panel did not show";
}

}  // namespace zorbel::bot
