#pragma once

#include <functional>
#include <optional>

#include "app/game.h"
#include "app/options.h"
#include "host/headless/headless_host.h"
#include "platform/system_ui.h"

namespace zorbel {

/// The real game on the headless host, played by a finger that code moves. Time passes only in `step`.
/// Destroying it quits as closing the window does. Only one may exist at a time.
class Harness {
public:
    struct Hooks {
        /// The log goes to standard error instead of being kept.
        bool echoLog = false;
        /// May swap parts of the platform before the game starts.
        std::function<void(Platform&)> adjustPlatform;
    };

    static constexpr float kFrame = 1.0f / 60;

    Harness(const Options& options, const Hooks& hooks);
    explicit Harness(const Options& options) : Harness(options, {}) {}

    HeadlessHost& host() { return host_; }
    World& world() { return game_->world(); }

    /// The seconds that a frame covers unless `step` is told otherwise.
    float frameSeconds = kFrame;

    /// Plays frames; none once the game has quit.
    void step(int frames = 1) { step(frames, frameSeconds); }
    void step(int frames, float seconds);
    /// Plays as many frames as cover that many seconds.
    void wait(float seconds);
    /// Plays frames until a condition holds. False if it still does not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, float limit = 30);

    // The finger, in logical pixels, and the back key. The game sees them in the frames that follow.
    void down(Vec2 pixel);
    void move(Vec2 pixel);
    void up();
    void back();

    // Whole gestures, with the frames they take.
    void tap(Vec2 pixel);
    /// Taps the middle of the topmost text or button of that name, as a player does who sees it: once it has
    /// arrived and stood in view long enough to be pressed, and at most a few seconds later. False if none
    /// shows.
    bool tapItem(std::string_view name);
    /// Whether a press at a pixel in the next frame would be taken.
    bool pressable(Vec2 pixel);
    /// Whether the back key in the next frame would be, by the game or by one of the platform's screens.
    bool backWouldBeTaken();
    /// Presses the back key as a player does who sees what it acts on: once that can take it, and at most a
    /// few seconds later.
    void pressBack();
    void swipe(Vec2 from, Vec2 to, int frames);

    /// The logical pixel at which a world point shows.
    Vec2 toScreen(Vec2 point);

    /// Requests the level scene for a key, locked or not, in place of any other request.
    void loadLevel(std::string_view key);
    /// Draws the current frame, for no one to see.
    void draw() { game_->draw(); }
    /// Draws the current frame into a PNG file.
    void shot(const std::filesystem::path& file);

    /// Every active text, button and toggle, from back to front.
    std::vector<UiItem> ui();
    /// The topmost of them with that name.
    std::optional<UiItem> item(std::string_view name);

private:
    HeadlessHost host_;
    std::optional<Game> game_;
};

}  // namespace zorbel
