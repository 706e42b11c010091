/*
 * Plays the game on a headless host and acts as its user. Touches and the back key go into the
 * platform's input, and nothing comes of them until `step` plays frames. The tapping and back
 * helpers first wait, frame by frame, until the press would be taken. Items are looked up in one
 * list that joins the game's interface with the platform's own screens.
 */
#include "harness/harness.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "state/singleton.h"

namespace zorbel {

// The order matters: the host has to exist before its platform can be adjusted, and the game is
// built on the platform as adjusted. `game_` is optional so that it can be made last.
Harness::Harness(const Options& options, const Hooks& hooks) : host_(options.host, hooks.echoLog) {
    if (hooks.adjustPlatform) hooks.adjustPlatform(host_.platform());
    game_.emplace(host_.platform(), options.settings, options.seed);
}

void Harness::step(int frames, float seconds) {
    for (int i = 0; i < frames && !world().quitting(); ++i) {
        host_.passTime(seconds);
        game_->frame(seconds, false);
    }
}

void Harness::wait(float seconds) {
    // Rounds to the nearest frame: at 60 frames a second, 0.5 seconds is 30 frames, and less than
    // half a frame is none.
    step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool Harness::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before each frame, so none passes if it already holds. After a quit
    // `step` does nothing, but `waited` still grows and ends the loop.
    for (float waited = 0; waited < limit && !condition(); waited += frameSeconds) step();
    return condition();
}

void Harness::down(Vec2 pixel) {
    host_.platform().input->press(pixel, InputQueue::Source::Finger);
}

void Harness::move(Vec2 pixel) {
    host_.platform().input->move(pixel);
}

void Harness::up() {
    host_.platform().input->release();
}

void Harness::back() {
    host_.platform().input->pressBack();
}

void Harness::tap(Vec2 pixel) {
    swipe(pixel, pixel, 0);
}

namespace {

/// Long enough for anything to arrive, and short of whatever a panel does by itself in time.
constexpr float kLongestLook = 3;

}  // namespace

bool Harness::tapItem(std::string_view name) {
    // The platform's own screens say for themselves whether a button can be pressed yet.
    const auto ready = [&] {
        const std::optional<UiItem> target = item(name);
        if (!target) return false;
        return host_.platform().systemUi->coversGame() ? !target->button || target->interactable
                                                       : pressable(target->rect.center());
    };
    waitUntil(ready, kLongestLook);
    // Looked up again because it may have moved or gone during the wait. If the wait ran out, it
    // is tapped all the same, so true means that it was found, not that the tap worked.
    const std::optional<UiItem> target = item(name);
    if (target) tap(target->rect.center());
    return target.has_value();
}

bool Harness::pressable(Vec2 pixel) {
    return game_->wouldTakePress(pixel, frameSeconds);
}

bool Harness::backWouldBeTaken() {
    if (!host_.platform().systemUi->coversGame()) return game_->wouldTakeBack(frameSeconds);
    // A page takes the key when it takes a tap on its button.
    return std::ranges::any_of(host_.platform().systemUi->items(),
                               [](const UiItem& item) { return item.button && item.interactable; });
}

void Harness::pressBack() {
    waitUntil([&] { return backWouldBeTaken(); }, kLongestLook);
    back();
}

void Harness::swipe(Vec2 from, Vec2 to, int frames) {
    down(from);
    step();
    // With 4 frames the finger goes 1/4, 1/2, 3/4 and all of the way, so it lifts exactly at `to`.
    // With 0, as in `tap`, the loop and its division are skipped.
    for (int i = 1; i <= frames; ++i) {
        move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    up();
    step(2);
}

Vec2 Harness::toScreen(Vec2 point) {
    return Camera::main(world()).worldToScreen(point);
}

void Harness::loadLevel(std::string_view key) {
    game().theLevel = key;
    world().time.scale = 1;
    world().cancelSceneLoad();
    world().loadScene(scenes::kLevel);
}

void Harness::shot(const std::filesystem::path& file) {
    game_->draw();
    host_.savePicture(file);
}

std::vector<UiItem> Harness::ui() {
    std::vector<UiItem> items = describeInterface(world());
    // The platform's items go last, as the frontmost; `item` searches from the end and so finds
    // them first.
    std::ranges::move(host_.platform().systemUi->items(), std::back_inserter(items));
    return items;
}

std::optional<UiItem> Harness::item(std::string_view name) {
    const std::vector<UiItem> items = ui();
    const auto found = std::ranges::find(items.rbegin(), items.rend(), name, &UiItem::name);
    return found == items.rend() ? std::nullopt : std::optional{*found};
}

}  // namespace zorbel
