#include "monkey/flight_watch.h"

#include "levels/level_state.h"
#include "monkey/findings.h"
#include "monkey/stage.h"
#include "play/counters.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// The gate's opening lets the Zorbel's centre this far past the frame, in world units.
constexpr float kFrameSlack = 0.1f;
/// To stay within this many world units for this many seconds is to stall. The longest wait of a launched
/// Zorbel is the undo's countdown.
constexpr float kStallReach = 0.05f;
constexpr float kStallSeconds = 4.5f;

std::vector<Vec2> outlineOf(const World& world, std::string_view markerTag) {
    std::vector<Vec2> points;
    for (const Node* marker : world.findAll(markerTag)) points.emplace_back(marker->transform().position());
    return points;
}

bool crosses(Vec2 from, Vec2 to, const std::vector<Vec2>& outline) {
    const auto parts = [](Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
        return glm::dot(perpendicular(b - a), p - a) * glm::dot(perpendicular(b - a), q - a) < 0;
    };
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1], b = outline[i];
        if (parts(a, b, from, to) && parts(from, to, a, b)) return true;
    }
    return false;
}

}  // namespace

void FlightWatch::check(const World& world, const Stage& stage) {
    launched_ |= stage.inFlight();
    if (!launched_) return;

    const Vec2 position = stage.position();
    const Rect area = playArea();
    require(stage.covered() || Rect::around(area.center(), area.size + 2 * kFrameSlack).contains(position),
            "the Zorbel has escaped to {}, {}", position.x, position.y);
    checkProgress(world, stage);
    checkDrawing(world, stage);
    // A swallowed Zorbel flies no more, and sinks through whatever lies over the black hole.
    if (flying_ && stage.velocity() != Vec2{}) checkPassage(world, stage);

    flying_ = stage.inFlight();
    position_ = position;
    target_ = game().previousDirOfForce;
    mirror_ = outlineOf(world, tags::kMarker);
}

void FlightWatch::checkProgress(const World& world, const Stage& stage) {
    stillSeconds_ += world.time.frameSeconds();
    if (stage.covered() || glm::distance(stage.position(), anchor_) > kStallReach) {
        anchor_ = stage.position();
        stillSeconds_ = 0;
    }
    require(stillSeconds_ < kStallSeconds, "the Zorbel has stalled at {}, {}", anchor_.x, anchor_.y);
}

void FlightWatch::checkDrawing(const World& world, const Stage& stage) {
    const bool poolIsEmpty =
        stage.isLevel() &&
        ((level().levelHasMirrorCount && !countingMirrors::countMirr->heCanStillDrawMirr()) ||
         (level().levelHasVertexCount && !countingVertices::countVertex->heCanStillDrawVertex()));
    const bool helpless = stage.inFlight() && !game().canDraw && !poolIsEmpty && !world.input.held &&
                          !world.find(tags::kSegment);
    helplessFrames_ = helpless ? helplessFrames_ + 1 : 0;
    require(helplessFrames_ < 3, "no mirror stands, and none can be drawn");
}

void FlightWatch::checkPassage(const World& world, const Stage& stage) const {
    // Only a frame without a bounce is flown in a straight line.
    if (game().previousDirOfForce != target_) return;
    const Vec2 position = stage.position();
    require(!crosses(position_, position, mirror_) || world.findAll(tags::kMarker).size() < mirror_.size(),
            "the Zorbel has passed through a mirror at {}, {}", position.x, position.y);
    for (const std::string_view tag :
         {tags::kUpperHexagonMarker, tags::kLowerHexagonMarker, tags::kGateMarker}) {
        require(!crosses(position_, position, outlineOf(world, tag)),
                "the Zorbel has passed through a crystal at {}, {}", position.x, position.y);
    }
}

}  // namespace zorbel
