/*
 * Draws the rally that accompanies the modes panel: a Zorbel that runs along a star between seven
 * mirrors, which flare as it reaches them. addRally fits the star between two margins of the
 * canvas, then puts the Zorbel's path and the flares into one looping animator state, which keeps
 * them in step. ShowsWithPanel copies the panel's visibility to the rally on each frame.
 */
#include "engine/animation/animator.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/scene/script.h"
#include "platform/screen.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/panel_parts.h"
#include "scenes/tuning.h"
#include "scenes/zorbel_look.h"
#include "state/names.h"
#include "state/zorbel_skin.h"

namespace zorbel {
namespace {

/// The Zorbel skips every other mirror, and so draws a seven-pointed star.
constexpr int kMirrors = 7;
// About 102.9 degrees. Seven legs make 720, two whole turns, so the path closes at its first
// corner.
constexpr float kDegreesPerLeg = 2 * 360.0f / kMirrors;
constexpr float kLegSeconds = 1.1f;
constexpr float kLargestRadius = 1.7f;
/// From the Zorbel's centre to the mirror that it touches.
constexpr float kClearance = tuning::kZorbelRadius * tuning::kZorbelPlayScale;

/// The rally is in the world and the panel on the canvas, so it has to be told to come and go with it.
class ShowsWithPanel final : public Script {
public:
    Ref<Node> panel, rally, zorbel;

private:
    void onFrame() override {
        // True only on the frame in which the rally is about to appear, so the Zorbel is dressed
        // once for each opening. The test has to come before setActive below, which makes it
        // false.
        if (panel->active() && !rally->active()) {
            dressZorbel(*zorbel);
            dressZorbelTail(*zorbel);
        }
        rally->setActive(panel->active());
        rally->opacity = panel->opacity * sheetOf(*panel).opacity;
    }
};

/// The mirror that the Zorbel reaches after `leg` legs, which flares as it does.
void addStruckMirror(Node& rally, int leg, float radius, Animator::State& round) {
    Node& mirror = rally.addChild("mirror");
    // The corners lie at 90 degrees plus this angle. The mirror is moved out along its own y axis,
    // which points to 90 degrees already, so the same turn without the 90 puts it just beyond its
    // corner.
    mirror.transform().localRotation = kDegreesPerLeg * static_cast<float>(leg);
    addMenuMirror(mirror, radius + kClearance, 0.42f * radius, theme::kCyan);

    Node& flare = mirror.addChild("flare");
    flare.transform().localPosition.y = radius + kClearance;
    flare.add<Sprite>(theme::kRing, Vec2{0.7f * radius}, theme::kCyan, Blend::Add).layer = layers::kTrail;
    const float hit = kLegSeconds * static_cast<float>(leg);
    // For leg 2 the hit is at 2.2 seconds: dark at 2.19, bright at 2.2 and gone by 2.8. The last
    // flare ends at 7.2, before the round does at 7.7.
    round.track(opacityOf(flare), {{hit - 0.01f, 0}, {hit, 0.8f}, {hit + 0.6f, 0}})
        .track(scaleOf(flare), {{hit, 0.15f}, {hit + 0.6f, 1, Ease::Out}});
}

}  // namespace

void addRally(const MenuScene& scene, float above, float below) {
    World& world = scene.canvas.world();
    const Vec2 screen = world.platform().screen->size;
    // World units to one of the canvas's. The view is 10 high, from -5 to 5, so a 9:16 screen is
    // 5.625 wide, shared out over the canvas's width.
    const float unit = 10 * screen.x / screen.y / theme::kCanvasWidth;
    const float top = 5 - above * unit, bottom = below * unit - 5;
    // One clearance reaches from a corner to its mirror and the other stays free beyond it. The
    // gap must be more than four clearances high, or the radius is not positive.
    const float radius = std::min((top - bottom) / 2 - 2 * kClearance, kLargestRadius);

    Node& stage = world.addNode("rallyStage");
    Node& rally = stage.addChild("rally");
    const Vec2 center{0, (top + bottom) / 2};
    rally.transform().localPosition = {center, 0};
    Node& zorbel = rally.addChild("rallyZorbel");
    addZorbelLook(zorbel, tuning::kZorbelPlayScale);

    auto& round = rally.add<Animator>().addState("Round", kMirrors * kLegSeconds).loop();
    std::vector<Curve::Key> xs, ys;
    // Eight keys for seven legs: the last one, at 7.7 seconds, repeats the first corner so that
    // the loop closes. The break keeps it from adding an eighth mirror.
    for (int leg = 0; leg <= kMirrors; ++leg) {
        const auto cornerAt = [&](int legs) {
            return directionOf(90 + kDegreesPerLeg * static_cast<float>(legs)) * radius;
        };
        xs.push_back({kLegSeconds * static_cast<float>(leg), cornerAt(leg).x});
        ys.push_back({xs.back().time, cornerAt(leg).y});
        if (leg == kMirrors) break;

        addStruckMirror(rally, leg, radius, round);
        auto& path = rally.add<Line>();
        path.picture = theme::kPointOfLight;
        path.blend = Blend::Add;
        path.gradient = theme::kViolet.withAlpha(0.3f);
        // The line's points include the centre. The Zorbel's curves leave it out, as the Zorbel is
        // a child of the rally, which stands there already.
        path.points = {center + cornerAt(leg), center + cornerAt(leg + 1)};
    }
    round.track(xOf(zorbel), Curve{xs}).track(yOf(zorbel), Curve{ys});
    // It starts hidden, so the first opening also passes the test in onFrame and dresses the
    // Zorbel.
    rally.setActive(false);

    // The script sits on the stage, which is never switched off here. On the rally it would stop
    // along with it, and could not bring it back.
    auto& shower = stage.add<ShowsWithPanel>();
    shower.panel = scene.modesPanel;
    shower.rally = rally;
    shower.zorbel = zorbel;
}

}  // namespace zorbel
