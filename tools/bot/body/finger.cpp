/*
 * Turns a stroke into one point for each coming frame, then plays these out as single touches, one
 * per call. Starting a stroke only fills the track; moving takes from its front, lifts the finger
 * when it runs out, and then counts down the rest. Replays hand over their touches through the
 * same giveTo, so a tape reaches the input just as live play does.
 */
#include "body/finger.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ui/interface.h"
#include "harness/harness.h"

namespace zorbel::bot {
namespace {

/// The aids, the undo, the skip, and diamonds that are not earned by play.
constexpr std::array<std::string_view, 6> kOffLimits{"slowBtn",     "garbageBtn",   "replayLast5Btn",
                                                     "skipLvlvBtn", "videoDiamond", "takeGiftBtn"};

bool isOffLimits(Harness& harness, Vec2 pixel) {
    const Node* element = elementAt(harness.world(), pixel);
    return element && std::ranges::count(kOffLimits, element->name) > 0;
}

}  // namespace

void Finger::start(const Stroke& stroke) {
    if (stroke.empty() || !isFree()) return;

    // The check is on the point where the finger will really land, after its error has been added,
    // and not on the one aimed at.
    const Vec2 first = near(stroke.front());
    if (isOffLimits(harness_, first)) return;

    track_.push_back(first);
    const auto addLeg = [&](Vec2 to) {
        const Vec2 from = track_.back();
        // With a beat of 4, a leg from 0 to 8 adds 2, 4, 6 and 8, so it ends exactly on its
        // target.
        for (int frame = 1; frame <= limits_.beat; ++frame)
            track_.push_back(from +
                             (to - from) * static_cast<float>(frame) / static_cast<float>(limits_.beat));
    };
    // A tap stays in place for one beat before the finger lifts.
    if (stroke.size() == 1) addLeg(track_.back());
    for (std::size_t i = 1; i < stroke.size(); ++i) addLeg(near(stroke[i]));
}

void Touch::giveTo(InputQueue& input) const {
    switch (kind) {
        case Kind::None: break;
        case Kind::Down: input.press(at, InputQueue::Source::Finger); break;
        case Kind::Move: input.move(at); break;
        case Kind::Up: input.release(); break;
    }
}

Touch Finger::move() {
    Touch touch;
    if (!track_.empty()) {
        touch = {std::exchange(down_, true) ? Touch::Kind::Move : Touch::Kind::Down, track_.front()};
        track_.pop_front();
    } else {
        if (std::exchange(down_, false)) {
            touch.kind = Touch::Kind::Up;
            rest_ = limits_.beat;
        }
        // This also runs in the frame of the lift, so with a beat of 4 the finger is free after
        // three more calls.
        if (rest_ > 0) --rest_;
    }
    touch.giveTo(*harness_.world().platform().input);
    return touch;
}

Vec2 Finger::near(Vec2 pixel) {
    // Evenly over a disc.
    const float farthest = limits_.error * harness_.world().platform().screen->size.x;
    // The root makes up for the area growing with the square of the distance: a draw of 0.25 lands
    // at half the radius, within which lies a quarter of the disc.
    const float distance = farthest * std::sqrt(random_.unit());
    return pixel + directionOf(random_.range(0, 360)) * distance;
}

}  // namespace zorbel::bot
