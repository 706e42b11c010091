/*
 * Times frames in a real window, both of replayed tapes and of a live game that it steers through
 * the menus by tapping. A stopwatch runs while a frame is played, drawn and presented. The tour
 * finds its buttons by name in the interface and reports a batch of frames after each action,
 * whereas a skim plays frames undrawn and times only the last.
 */
#include "bench/stage.h"

#include <SDL.h>

#include <algorithm>

#include "bench/stopwatch.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "harness/harness.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel::bench {
namespace {

constexpr int kFramesSkimmed = 60;
constexpr int kFramesOnPage = 100;

void tap(World& world, Vec2 pixel) {
    world.platform().input->press(pixel, InputQueue::Source::Finger);
    world.platform().input->release();
}

void tapButton(World& world, std::string_view name) {
    const std::vector<UiItem> items = describeInterface(world);
    const auto button = std::ranges::find(items, name, &UiItem::name);
    if (button == items.end()) throw std::runtime_error(fmt::format("the screen shows no {}", name));
    tap(world, button->rect.center());
}

}  // namespace

Stage::Stage(const Options& options) : options_(options) {
    // SDL reads this hint when a renderer is made, so it has to be set before the host exists.
    // That is why the host is made in the body and not in the initializer list.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    host_.emplace(options.host);
}

double Stage::show(Game& running) {
    const Stopwatch watch;
    running.frame(Harness::kFrame, true);
    host_->present();
    return watch.seconds();
}

double Stage::show(Replay& replay) {
    const Stopwatch watch;
    replay.frame(true);
    host_->present();
    return watch.seconds();
}

double Stage::showLoad(Replay& replay) {
    const double building = show(replay);
    return building + show(replay);
}

// Leaves one frame for show: with 25 left it plays 24 undrawn and times the 25th, and with 60 or
// more it plays 59 first. It needs at least one frame left.
double Stage::skim(Replay& replay) {
    for (int i = 1; i < kFramesSkimmed && replay.framesLeft() > 1; ++i) replay.frame(false);
    const Stopwatch watch;
    show(replay);
    return watch.processorSeconds();
}

void Stage::tourMenu(const std::function<void(std::string_view, double)>& report) {
    Game running{withNewSave(platform()), options_.settings, options_.seed};
    World& world = running.world();
    skipIntroductions();
    while (!world.splashFinished()) show(running);

    const auto watch = [&](std::string_view place) {
        for (int i = 0; i < kFramesOnPage; ++i) report(place, show(running));
    };
    // The tap is queued before the batch, so the first frame reported for a button is the one that
    // receives it.
    const auto press = [&](std::string_view button) {
        tapButton(world, button);
        watch(button);
    };
    const auto pressBack = [&](std::string_view place) {
        platform().input->pressBack();
        watch(place);
    };

    watch("the title");
    press("mainMenuShopButton");
    pressBack("the title");
    for (const char* button : {"mainMenuModesBtn", "ModesButton1", "LevelButton0101"}) press(button);
    watch("the level's entrance");
    pressBack("the pause panel");
    press("keep_playing_btn");
    while (level().canClickOnZorbel) {
        tap(world, Camera::main(world).worldToScreen(world.find(tags::kZorbel)->transform().position()));
        watch("the level's introduction");
    }
    while (!level().thereIsAPanelOnTheScreen()) watch("the flight");
    watch("the retry panel");
}

}  // namespace zorbel::bench
