#include "scenes/intro/lesson_pictures.h"

#include "flow/intro_lessons.h"
#include "scenes/demonstration.h"

namespace zorbel {
namespace {

/// A text lasts 5.3 s. Each play is over by then, and is hidden before it would repeat.
constexpr float kPlaySeconds = 6;
constexpr float kCurtain = 4.6f;

/// A hand draws a mirror across the Zorbel's course, and turns it back.
void showABounce(Node& course, Node& stage) {
    constexpr Vec2 kFrom{-1.5f, -0.45f}, kBounce{0, -1.85f}, kTo{1.5f, -0.45f};
    addDottedCourse(course, {kFrom, kBounce, kTo});

    constexpr Stroke kStroke{{-0.9f, -2}, {0.9f, -2}, 1.2f, 2.1f};
    constexpr float kHit = 2.9f;
    Demonstration play{stage, kPlaySeconds};
    play.hand({kStroke});
    play.mirror(kStroke, kHit + 0.1f);
    play.flight(kFrom, kBounce, kTo, kHit, 1.25f);
}

/// While one mirror stands, a second comes to nothing.
void showOneAtATime(Node& stage) {
    constexpr Stroke kFirst{{-1.5f, -1.2f}, {-0.4f, -1.9f}, 0.8f, 1.5f};
    constexpr Stroke kSecond{{1.3f, -1.3f}, {0.3f, -1.9f}, 2.3f, 3};
    Demonstration play{stage, kPlaySeconds};
    play.hand({kFirst, kSecond});
    play.mirror(kFirst, kCurtain);
    play.sign("tutor_yes", {-0.65f, -1.0f}, 0.46f, kFirst.ends + 0.1f, kCurtain + 0.5f);
    play.mirror(kSecond, kSecond.ends + 0.5f, theme::kCoral);
    play.sign("tutor_no", {0.55f, -1.0f}, 0.46f, kSecond.ends - 0.2f, kCurtain + 0.5f);
}

/// A stroke that runs into the Zorbel is refused, and one further off stands.
void showKeepingClear(Node& stage) {
    constexpr Stroke kTooClose{{-1.5f, -0.85f}, {-0.46f, -0.26f}, 0.9f, 1.6f};
    constexpr Stroke kClear{{-0.75f, -1.8f}, {0.75f, -1.8f}, 2.6f, 3.3f};
    Demonstration play{stage, kPlaySeconds};
    play.sign("tutor_zone", {}, 1.15f, 0.3f, kCurtain + 0.5f, theme::kCoral);
    play.hand({kTooClose, kClear});
    play.mirror(kTooClose, kTooClose.ends + 0.35f, theme::kCoral);
    play.ring({}, 0.5f, 0.9f, kTooClose.ends, kTooClose.ends + 0.5f, theme::kCoral);
    play.sign("tutor_no", {-1.05f, 0.1f}, 0.46f, kTooClose.ends, kCurtain + 0.5f);
    play.mirror(kClear, kCurtain);
    play.sign("tutor_yes", {0, -1.3f}, 0.46f, kClear.ends, kCurtain + 0.5f);
}

}  // namespace

void addLessonPictures(secondIntroSceneTextHandle2IntroLvl& lessons) {
    Node& node = lessons.node();
    lessons.instructions = node.addChild("instructions");
    lessons.instructions->opacity = 0;
    lessons.hand = lessons.instructions->addChild("hand");
    showABounce(*lessons.instructions, *lessons.hand);

    lessons.no2Mirrors = node.addChild("no2Mirrors");
    showOneAtATime(*lessons.no2Mirrors);
    lessons.notTooCloseToZorbel = node.addChild("notTooCloseToZorbel");
    showKeepingClear(*lessons.notTooCloseToZorbel);
}

}  // namespace zorbel
