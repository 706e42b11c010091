#include "body/finger.h"

#include <utility>

#include "harness/harness.h"

namespace zorbel::bot {

void Finger::start(const Stroke& stroke) {
    if (stroke.empty() || !isFree()) return;

    track_.push_back(near(stroke.front()));
    const auto addLeg = [&](Vec2 to) {
        const Vec2 from = track_.back();
        for (int frame = 1; frame <= limits_.beat; ++frame)
            track_.push_back(from +
                             (to - from) * static_cast<float>(frame) / static_cast<float>(limits_.beat));
    };
    if (stroke.size() == 1) addLeg(track_.back());
    for (std::size_t i = 1; i < stroke.size(); ++i) addLeg(near(stroke[i]));
}

void Finger::move() {
    if (!track_.empty()) {
        std::exchange(down_, true) ? harness_.move(track_.front()) : harness_.down(track_.front());
        track_.pop_front();
        return;
    }
    if (std::exchange(down_, false)) {
        harness_.up();
        rest_ = limits_.beat;
    }
    if (rest_ > 0) --rest_;
}

Vec2 Finger::near(Vec2 pixel) {
    // Evenly over a disc.
    const float farthest = limits_.error * harness_.world().platform().screen->size.x;
    const float distance = farthest * std::sqrt(random_.unit());
    return pixel + directionOf(random_.range(0, 360)) * distance;
}

}  // namespace zorbel::bot
