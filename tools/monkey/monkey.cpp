#include "monkey/monkey.h"

#include <algorithm>

#include "host/local/local_services.h"
#include "levels/level_catalogue.h"
#include "levels/level_state.h"
#include "monkey/hand.h"
#include "monkey/way_on.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// A phone, a tall one with a notch, and a tablet, with few pixels so that they are quick to draw.
constexpr Screen kScreens[] = {
    {.size = {360, 640}, .dpi = 160, .safeArea = {{0, 0}, {360, 640}}},
    {.size = {360, 780}, .dpi = 160, .safeArea = {{0, 0}, {360, 750}}},
    {.size = {768, 1024}, .dpi = 132, .safeArea = {{0, 0}, {768, 1024}}},
};

/// Long frames come up often, since they get furthest into the game.
constexpr WatchedGame::Pace kPaces[] = {{},           {0.033f, 0.033f}, {0.001f, 0.1f}, {0.001f, 0.1f},
                                        {0.1f, 0.1f}, {0.02f, 0.06f},   {0.001f, 0.03f}};

constexpr int kFramesPerPlayer = 12'000;

/// How the monkey behaves until the next load of a scene.
struct Mood {
    /// The chance that a move is mischief.
    float wildness = 0;
    /// It stops defending after this many reflections, or after this time.
    int reflections = 0;
    double bedtime = 0;
};

class Monkey {
public:
    Monkey(std::uint64_t seed, const std::filesystem::path& folder, Findings& findings)
        : findings_(findings), random_(seed), game_(findings, ~seed) {
        options_.host.dataDir = folder / "data";
    }

    WatchedGame& watched() { return game_; }

    void play(long frames) {
        while (findings_.frames < frames) {
            becomeNewPlayer();
            for (const long end = std::min(frames, findings_.frames + kFramesPerPlayer);
                 findings_.frames < end;)
                move();
        }
    }

private:
    bool chance(float share) { return random_.unit() < share; }
    template <class Choices>
    auto pick(const Choices& choices) {
        return std::data(choices)[random_.integer(0, static_cast<int>(std::size(choices)))];
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return pick(choices);
    }
    /// Also a little outside the screen, where a dragged mouse gets to.
    Vec2 anyPixel() {
        return options_.host.screen.size * Vec2{random_.range(-0.05f, 1.05f), random_.range(-0.05f, 1.05f)};
    }

    void chooseDevice() {
        options_.seed = static_cast<std::uint64_t>(random_.integer(0, 1 << 30));
        options_.host.screen = pick(kScreens);
        options_.host.offline = chance(0.1f);
        DateTime& today = options_.host.startTime;
        if (chance(0.5f) && ++today.day > 28) today = {today.year + 1, 1, 1, 12, 0, 0};
        hand_.source = oneOf({InputQueue::Source::Finger, InputQueue::Source::Mouse});
    }

    void becomeNewPlayer() {
        // In turns, so that a short run meets them all.
        const int kind = players_++ % 3;
        const bool newcomer = kind == 1, rich = kind == 0;
        chooseDevice();
        game_.note(newcomer ? "player new" : rich ? "player rich" : "player poor");
        game_.startAnew(options_, [&](singleton& state) {
            if (newcomer) return;
            state.firstIntroSceneCompleted = state.secondIntroSceneCompleted = true;
            state.heAgreedWithPrivacy = chance(0.5f);
            state.firstDayWhenGamePlayed = {2020, 1, 1};
            state.diamonds = rich ? random_.integer(3000, 20000) : random_.integer(0, 100);
            const int completed = oneOf({0, 66, 79, 80, random_.integer(1, 80)});
            for (int done = 1; done <= completed; ++done)
                state.doEndOfLevelArrangementsForLevels(levelKey(1, done));
            state.continueWithUnlockedLevel();
        });
    }

    void restart(std::string_view reason, bool killed) {
        game_.note(reason);
        chooseDevice();
        game_.restart(options_, killed);
    }

    void move() {
        if (game_.hasQuit()) return restart("restart after quitting", false);
        if (load_ != game_.loads()) return enterScene();
        // A change of the balance must be on the disk at once.
        const bool traded = std::exchange(balance_, game().diamonds) != game().diamonds;
        if (chance(traded ? 0.1f : 0.0003f)) return restart("restart after a kill", true);
        if (chance(0.0002f)) return restart("restart after closing", false);
        if (chance(0.002f) || overstays()) return lookForWayOn();
        chance(mood_.wildness) ? makeMischief() : playAlong();
    }

    /// It may be stuck, or in a level that can carry the Zorbel for ever.
    bool overstays() { return game_.stage().isLevel() && game_.seconds() > mood_.bedtime + 20; }

    void lookForWayOn() {
        findWayOn(game_, hand_);
        load_ = game_.loads();
        chooseMood();
    }

    void chooseMood() {
        game_.pace = pick(kPaces);
        mood_ = {.wildness = oneOf({0.0f, 0.01f, 0.03f, 0.1f, 0.6f}),
                 .reflections = failuresWanted_ > 0 ? 0 : oneOf({2, 8, 9, 12, 40}),
                 .bedtime = game_.seconds() + random_.range(20, 70)};
        hand_.clumsiness = mood_.wildness / 2;
    }

    void enterScene() {
        if (!game_.stage().isLevel()) {
            failuresWanted_ = 0;
        } else if (failuresWanted_ == 0 && !game_.underSystemUi()) {
            if (chance(0.7f)) jump();
            if (chance(0.06f)) failuresWanted_ = 6;
        }
        load_ = game_.loads();
        chooseMood();
        if (!game_.stage().isLevel() || failuresWanted_ > 0) return;
        if (chance(0.5f)) return lowerTarget();
        if (chance(0.5f)) aimForUndo();
    }

    /// Plays soberly for just enough bounces to be offered the undo.
    void aimForUndo() {
        game_.pace = {0.02f, 0.05f};
        mood_.wildness = hand_.clumsiness = 0;
        mood_.reflections = 8;
    }

    /// Lets it see the end of levels that it could never win. The level has not started yet.
    void lowerTarget() {
        const int target = random_.integer(2, 6);
        level().totalProgress = std::min(level().totalProgress, static_cast<float>(target));
        if (level().levelHasGate) level().gateLife = static_cast<int>(level().totalProgress) - 1;
        mood_.reflections = 40;
    }

    /// Loads a level that has not had its turn yet, locked or not, in place of the one that was to come.
    void jump() {
        if (deck_.empty()) {
            for (const LevelEntry& entry : levelCatalogue()) deck_.push_back(entry.key);
        }
        const std::string key = pick(deck_);
        std::erase(deck_, key);
        game_.note("jump");
        game_.play().loadLevel(key);
        for (const int load = game_.loads(); game_.loads() == load && !game_.hasQuit();) game_.frame();
    }

    /// Does what a player would.
    void playAlong() {
        const Stage& stage = game_.stage();
        if (game_.underSystemUi()) return chance(0.75f) ? hand_.wait(6) : pressAnyButton();
        if (stage.awaitsATap()) {
            hand_.tapZorbel();
            return hand_.wait(random_.range(0, 0.4f));
        }
        if (stage.inFlight()) return fly();
        if (stage.scene == scenes::kMainMenu) return browseMenu();
        if (!stage.covered()) return hand_.wait(0.1f);
        answerPanel();
    }

    void fly() {
        const bool done = game().thisLevelReflections >= mood_.reflections || game_.seconds() > mood_.bedtime;
        if (chance(0.004f) && hand_.pressFirstOf({oneOf({"slowBtn", "garbageBtn"})})) return;
        done ? hand_.wait(0.2f) : hand_.defend();
    }

    void answerPanel() {
        hand_.wait(oneOf({0.0f, 0.2f, 0.6f, 1.0f, 3.0f}));
        if (failuresWanted_ > 0) {
            if (hand_.pressFirstOf({"skipLvlvBtn"})) failuresWanted_ = 1;
            if (hand_.pressFirstOf({"retryBtn"})) --failuresWanted_;
            if (shows(game_.stage().retryPanel)) return;
        }
        const std::optional<UiItem> offer = game_.play().item("keepPlayingThisLvlBtn");
        if (offer && !offer->interactable && chance(0.9f)) return;
        if (chance(0.7f) && hand_.pressFirstOf({"replayLast5Btn", "keepPlayingThisLvlBtn"})) {
            return chooseMood();
        }
        if (chance(0.3f) && hand_.pressFirstOf({"videoDiamond"})) return;
        if (chance(0.8f) && hand_.pressFirstOf({"keep_playing_btn", "nextLvlBtn", "retryBtn"})) return;
        pressAnyButton();
    }

    void browseMenu() {
        hand_.wait(oneOf({0.0f, 0.1f, 0.5f}));
        if (chance(0.8f) && hand_.pressFirstOf({"takeGiftBtn", "iAgreeWithPrivacy"})) return;
        if (chance(0.4f) && hand_.pressFirstOf({"tapAnywhereButton"})) return;
        if (chance(0.15f)) return hand_.turnWheel(options_.host.screen.size / 2.0f, random_.range(-9, 5));
        pressAnyButton();
    }

    void pressAnyButton() {
        const std::vector<UiItem> buttons = hand_.buttons();
        if (buttons.empty()) return hand_.wait(0.1f);
        const UiItem button = pick(buttons);
        hand_.press(button);
        // Impatient players press again, or press something else, while the first press is at work.
        if (chance(0.3f)) hand_.press(chance(0.6f) ? button : pick(buttons));
    }

    void makeMischief() {
        switch (random_.integer(0, 10)) {
            case 0: return hand_.tap(anyPixel());
            case 1: return scribble(anyPixel(), 0.4f);
            case 2: return scribble(game_.play().toScreen(game_.stage().position()), 0.1f);
            case 3: return hand_.back();
            case 4: return hand_.turnWheel(anyPixel(), random_.range(-20, 20));
            case 5: return flipNetwork();
            case 6: game_.pace = pick(kPaces); return;
            case 7: return hand_.wait(random_.range(0, 1));
            default: return pressAnyButton();
        }
    }

    /// A crooked stroke, whose steps are at most `stride` times the screen's width.
    void scribble(Vec2 start, float stride) {
        game_.note("scribble");
        std::vector<Vec2> pixels(static_cast<std::size_t>(random_.integer(2, 14)));
        for (Vec2& pixel : pixels) {
            const Vec2 way = directionOf(random_.range(0, 360));
            pixel = start += way * random_.range(0, stride * options_.host.screen.size.x);
        }
        hand_.stroke(pixels);
    }

    void flipNetwork() {
        const bool online = chance(0.7f);
        game_.note(online ? "network on" : "network off");
        game_.play().host().services().setOnline(online);
    }

    Findings& findings_;
    Random random_;
    Options options_;
    WatchedGame game_;
    Hand hand_{game_, random_};
    int players_ = 0;
    /// The load of a scene that the mood was chosen for.
    int load_ = 0;
    Mood mood_;
    /// At the last move.
    int balance_ = 0;
    /// It fails this level that many times more, to be offered the skip.
    int failuresWanted_ = 0;
    /// The keys of the levels still to jump to.
    std::vector<std::string> deck_;
};

}  // namespace

Findings runMonkey(std::uint64_t seed, long frames, const std::filesystem::path& folder) {
    Findings findings;
    Monkey monkey{seed, folder, findings};
    try {
        monkey.play(frames);
    } catch (const Fault& fault) {
        findings.fault = fmt::format("{}, {}", fault.what(), monkey.watched().story());
        monkey.watched().play().shot(folder / "fault.png");
    }
    return findings;
}

}  // namespace zorbel
