/*
 * A frame samples input, delivers events, gives the platform's screens their turn, simulates the
 * world unless one of them covers it, then advances the audio output and draws. Within the
 * simulation, fixed steps come first, then input routing and frame hooks, then animation, and last
 * the overlay that the next frame's routing will use.
 */
#include "engine/engine.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "engine/ui/widget.h"
#include "platform/event_queue.h"
#include "platform/system_ui.h"

namespace zorbel {

Engine::Engine(const Platform& platform, std::uint64_t seed) : world_(platform, seed) {}

void Engine::frame(float realSeconds, bool drawn) {
    const float seconds = std::clamp(realSeconds, 0.0f, GameTime::kLongestFrame);
    const Platform& platform = world_.platform();
    world_.input = platform.input->sample();
    platform.events->deliver(seconds);

    const bool covered = runSystemUi(seconds);
    if (!covered) simulate(seconds);
    platform.audio->advance(seconds);
    if (drawn) draw();
    // A covered frame did not begin the routines' frame, so it does not end it either.
    if (covered) return;

    world_.routines().endFrame();
    world_.endFrame();
}

bool Engine::runSystemUi(float seconds) {
    const Platform& platform = world_.platform();
    // Asked first, so that the tap or key that closes such a screen does not reach the game as well.
    const bool covered = platform.systemUi->coversGame();
    platform.systemUi->update(seconds, world_.input);

    // Runs just on the change between covered and uncovered, since exchange stores the new value
    // while comparing the old.
    if (covered != std::exchange(covered_, covered)) {
        platform.audio->setSuspended(covered);
        input_.cancel();
    }
    // The flag covered dates from before the update, so asking again tells whether the screen has
    // closed in this very frame.
    if (covered) input_.seeNothing(world_.input.back && !platform.systemUi->coversGame());
    // Once foreign, a press stays so until it is released, even if the screen closes while it is
    // held.
    pressIsForeign_ = world_.input.held && (covered || pressIsForeign_);
    if (pressIsForeign_) world_.input = {.pointer = world_.input.pointer, .back = world_.input.back};
    return covered;
}

void Engine::simulate(float seconds) {
    GameTime& time = world_.time;
    time.beginFrame(seconds);
    world_.routines().beginFrame(time.preciseNow());
    world_.runStartHooks();

    // A frame may hold no fixed step or several; the time left over becomes the fraction used for
    // interpolation below.
    while (time.takeFixedStep()) {
        world_.runFixedHooks();
        physics_.step(GameTime::kFixedStep);
    }
    input_.route(overlay_.takesPresses);
    world_.runFrameHooks();
    world_.routines().resumeDue();
    // What has just been shown is set up before it is seen.
    world_.runStartHooks();

    physics_.interpolate(time.stepFraction());
    animate();
    overlay_ = {};
    world_.runOverlayHooks(overlay_);
    input_.see(overlay_);
}

void Engine::animate() {
    const GameTime& time = world_.time;
    // Animation follows the hooks, so audio sources start with the values these leave. Widgets and
    // audio take real time, drawables game time.
    world_.forEach<Animator>([](Animator& animator) { animator.advance(); });
    world_.forEach<Drawable>([&](Drawable& drawable) { drawable.advance(time.frameSeconds()); });
    world_.forEach<Widget>([&](Widget& widget) { widget.advance(time.realFrameSeconds()); });
    world_.forEach<AudioSource>([&](AudioSource& source) { source.advance(time.realFrameSeconds()); });
}

}  // namespace zorbel
