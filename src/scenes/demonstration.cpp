/*
 * Turns strokes, flights and signs into keyed tracks on one looping animator state, so a whole
 * play is laid out while it is built. The methods add nodes below the stage and give their
 * position, scale, rotation and opacity keys in seconds from the play's start. They do not know of
 * one another's timing: the caller matches a hand, its mirror and the flight by passing the same
 * stroke and times. Both hand and flight call ring to mark a touch or a bounce.
 */
#include "scenes/demonstration.h"

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "scenes/tuning.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr Vec2 kHandSize{1.0f, 1.2f};
/// From the fingertip to the middle of the hand's picture.
constexpr Vec2 kHandOffset{0.145f, -0.49f};
constexpr float kHandTilt = 24;
/// A lifted hand hovers this far from its place, and looks this much larger.
constexpr Vec2 kHover{0.22f, -0.26f};
constexpr float kLiftedScale = 1.14f;
/// The seconds that the hand takes to come down, or to lift.
constexpr float kReach = 0.4f;

/// Every actor lies beneath the real Zorbel; among themselves they lie in this order.
enum Order { kCourse, kLight, kGhost, kSign, kHand };

Node& addActor(Node& parent, std::string_view picture, Vec2 position, Vec2 size, Color color, Order order) {
    Node& actor = parent.addChild(picture);
    actor.transform().localPosition = Vec3{position, 0};
    // Light and ghosts add to what is behind them, so overlapping pieces grow brighter; the other
    // actors cover it.
    const Blend blend = order == kLight || order == kGhost ? Blend::Add : Blend::Cover;
    auto& sprite = actor.add<Sprite>(picture, size, color, blend);
    sprite.layer = layers::kTrail;
    sprite.order = order;
    return actor;
}

/// Moves a node through points, each reached at its time.
class Route {
public:
    // Each axis gets its own key, because a track drives a single number. The ease shapes the way
    // to this point, not the way on from it.
    void add(float time, Vec2 point, Ease ease = Ease::Linear) {
        x_.push_back({time, point.x, ease});
        y_.push_back({time, point.y, ease});
    }
    void drive(Node& node, Animator::State& state) const {
        state.track(xOf(node), Curve(x_)).track(yOf(node), Curve(y_));
    }

private:
    std::vector<Curve::Key> x_, y_;
};

}  // namespace

// Every method adds its tracks to this one state, so all the actors share a clock and repeat
// together.
Demonstration::Demonstration(Node& stage, float seconds)
    : stage_(stage), play_(stage.add<Animator>().addState("Play", seconds).loop()) {}

// Needs at least one stroke, and the strokes in order of time, since the first and the last decide
// when the hand enters and leaves.
void Demonstration::hand(std::initializer_list<Stroke> strokes) {
    Node& fingertip = stage_.addChild("fingertip");
    fingertip.opacity = 0;
    // The tilt is on the parent, so the picture turns about the fingertip, which is the point that
    // the route moves.
    fingertip.transform().localRotation = kHandTilt;
    addActor(fingertip, "tutor_hand", kHandOffset, kHandSize, kWhite, kHand);

    const Stroke& first = *strokes.begin();
    const Stroke& last = *std::prev(strokes.end());
    // Strokes from 0.8 to 1.5 and from 2.3 to 3 bring the hand in at 0.4, lift it away by 3.4 and
    // have it faded out at 3.6.
    const float enters = first.begins - kReach, leaves = last.ends + kReach;

    Route route;
    std::vector<Curve::Key> height;
    route.add(enters, first.from + kHover);
    for (const Stroke& stroke : strokes) {
        route.add(stroke.begins, stroke.from, Ease::InOut);
        route.add(stroke.ends, stroke.to);
        // The hand is lifted half a reach after one stroke and starts down half a reach before the
        // next. Two strokes therefore need at least kReach between them to keep these keys in
        // order: with 1.5 and 2.3 it stays lifted from 1.7 to 2.1.
        height.insert(height.end(), {{stroke.begins - kReach / 2, kLiftedScale},
                                     {stroke.begins, 1, Ease::In},
                                     {stroke.ends, 1},
                                     {stroke.ends + kReach / 2, kLiftedScale, Ease::Out}});
        ring(stroke.from, 0.08f, 0.36f, stroke.begins, stroke.begins + 0.45f, theme::kInk);
    }
    route.add(leaves, last.to + kHover, Ease::Out);
    route.drive(fingertip, play_);
    play_.track(scaleOf(fingertip), Curve(height))
        .track(opacityOf(fingertip),
               {{enters, 0}, {enters + 0.25f, 1}, {leaves - 0.15f, 1}, {leaves + 0.2f, 0}});
}

void Demonstration::mirror(const Stroke& stroke, float breaks, Color color) {
    const float length = glm::distance(stroke.from, stroke.to);
    // The node sits at the stroke's start and is turned along it, so its children are placed by
    // their distance along x alone.
    Node& mirror = stage_.addChild("mirror");
    mirror.opacity = 0;
    mirror.transform().localPosition = Vec3{stroke.from, 0};
    mirror.transform().localRotation = angleOf(stroke.to - stroke.from);
    // The thread goes out within 0.1 s of the break, but the mirror as a whole fades until the
    // points have finished scattering.
    const float gone = breaks + 0.55f;
    play_.track(opacityOf(mirror), {{stroke.begins, 0}, {stroke.begins + 0.05f, 1}, {breaks, 1}, {gone, 0}});

    // The pictures are centred at half the length, so scaling their parent from 0 pins the near
    // end and keeps the far end under the finger, which also moves linearly.
    Node& thread = mirror.addChild("thread");
    addActor(thread, "tutor_thread", {length / 2, 0}, {length, 0.34f}, color, kLight);
    addActor(thread, "tutor_thread", {length / 2, 0}, {length, 0.1f}, kWhite, kLight);
    play_.track(scaleXOf(thread), {{stroke.begins, 0}, {stroke.ends, 1}})
        .track(opacityOf(thread), {{breaks, 1}, {breaks + 0.1f, 0}});

    // The points light up under the finger, and scatter to either side when the mirror breaks.
    const int pieces = static_cast<int>(std::lround(length / tuning::kMirrorPointSpacing));
    // There is one point more than there are gaps, which puts a point on both ends. The stroke
    // must be at least half a spacing long, so that it rounds to one gap or more.
    for (int i = 0; i <= pieces; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(pieces);
        const float lit = glm::mix(stroke.begins, stroke.ends, share);
        Node& point = addActor(mirror, theme::kGlint, {length * share, 0}, Vec2{0.34f},
                               mix(color, kWhite, 0.6f), kLight);
        // The scatter runs along the mirror's own y, and so across the stroke whatever its angle.
        play_.track(scaleOf(point), {{lit, 0}, {lit + 0.08f, 1.6f}, {lit + 0.3f, 1}})
            .track(yOf(point), {{breaks, 0}, {gone, i % 2 == 0 ? -0.3f : 0.16f, Ease::Out}})
            .track(rotationOf(point), {{breaks, 0}, {gone, 120}});
    }
}

void Demonstration::flight(Vec2 from, Vec2 bounce, Vec2 to, float hits, float speed) {
    // Only the bounce has a fixed time; start and arrival follow from the speed. A leg of 2.05
    // units at speed 1.25 takes 1.64 s, so a hit at 2.9 means a start at 1.26.
    const float starts = hits - glm::distance(from, bounce) / speed;
    const float arrives = hits + glm::distance(bounce, to) / speed;

    // The tail is the ghost itself, later, smaller and fainter.
    constexpr int kEchoes = 8;
    // The first ghost has no lag, a size of 0.56 and the only core; the eighth trails by 0.245 s,
    // with a size of 0.21 and an alpha of 0.05.
    for (int i = 0; i < kEchoes; ++i) {
        const float lag = 0.035f * static_cast<float>(i);
        const float strength = 1 - static_cast<float>(i) / kEchoes;
        Node& ghost = addActor(stage_, theme::kGlow, from, Vec2{0.16f + 0.4f * strength},
                               theme::kGold.withAlpha(0.4f * strength), kGhost);
        if (i == 0) addActor(ghost, "zorbel_core", {}, Vec2{0.28f}, kWhite.withAlpha(0.8f), kGhost);
        ghost.opacity = 0;

        Route route;
        route.add(starts + lag, from);
        route.add(hits + lag, bounce);
        route.add(arrives + lag, to);
        route.drive(ghost, play_);
        // The fade leaves out the lag, so the tail vanishes together with its head instead of
        // piling up at the end.
        play_.track(opacityOf(ghost), {{starts, 0}, {starts + 0.3f, 1}, {arrives - 0.35f, 1}, {arrives, 0}});
    }
    ring(bounce, 0.1f, 0.55f, hits, hits + 0.4f, theme::kGold);
}

void Demonstration::sign(std::string_view picture, Vec2 position, float size, float appears, float gone,
                         Color color) {
    Node& sign = addActor(stage_, picture, position, Vec2{size}, color, kSign);
    sign.opacity = 0;
    // A sign has to last at least 0.55 s for its fades not to overlap. Ease::Back carries it a
    // little past full size before it settles.
    play_.track(opacityOf(sign), {{appears, 0}, {appears + 0.15f, 1}, {gone - 0.4f, 1}, {gone, 0}})
        .track(scaleOf(sign), {{appears, 0.4f}, {appears + 0.35f, 1, Ease::Back}});
}

void Demonstration::drift(std::string_view picture, Vec2 size, const Stroke& way) {
    Node& actor = addActor(stage_, picture, way.from, size, kWhite, kLight);
    actor.opacity = 0;
    Route route;
    route.add(way.begins, way.from);
    route.add(way.ends, way.to);
    route.drive(actor, play_);
    // Both fades happen on the move and take 0.3 s each, so the way must last at least 0.6 s.
    play_.track(opacityOf(actor),
                {{way.begins, 0}, {way.begins + 0.3f, 1}, {way.ends - 0.3f, 1}, {way.ends, 0}});
}

void Demonstration::ring(Vec2 center, float fromRadius, float toRadius, float begins, float ends,
                         Color color) {
    // The picture's bright line lies a little inside its edge.
    Node& ring = addActor(stage_, theme::kRing, center, Vec2{2.3f}, color, kLight);
    ring.opacity = 0;
    // At scale 1 the bright line's radius is about one unit, half the picture's 2.3 less a margin,
    // so the radii can serve directly as scales.
    play_.track(scaleOf(ring), {{begins, fromRadius}, {ends, toRadius, Ease::Out}})
        .track(opacityOf(ring), {{begins, 0}, {glm::mix(begins, ends, 0.15f), 1}, {ends, 0}});
}

// Needs at least two points, as the arrowhead takes its direction from the last leg.
void addDottedCourse(Node& parent, const std::vector<Vec2>& points) {
    constexpr float kDotSpacing = 0.2f;
    const Color color = theme::kGold.withAlpha(0.75f);
    Vec2 leg;
    for (std::size_t i = 1; i < points.size(); ++i) {
        leg = points[i] - points[i - 1];
        const float dots = std::round(glm::length(leg) / kDotSpacing);
        // The leg's end gets no dot, because the next leg or the arrowhead begins there. A leg of
        // 2.05 units gets 10 dots, 0.205 apart; one shorter than half a spacing gets none.
        for (float dot = 0; dot < dots; ++dot)
            addActor(parent, theme::kPointOfLight, points[i - 1] + leg * (dot / dots), Vec2{0.24f}, color,
                     kCourse);
    }
    addActor(parent, "tutor_arrow", points.back(), Vec2{0.28f}, color, kCourse).transform().localRotation =
        angleOf(leg);
}

}  // namespace zorbel
