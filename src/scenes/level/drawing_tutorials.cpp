#include "scenes/level/drawing_tutorials.h"

#include <algorithm>

#include "flow/tutorials.h"
#include "play/launch_tutorials.h"
#include "scenes/demonstration.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Shorter than the wait between the last tap and the launch.
constexpr float kFadeOutSeconds = 0.4f;

/// Adds a node that shows until it is told to play `fadeOut`, and then hides itself. Its only child is a
/// blank stage.
Node& addCurtain(Node& overlay, std::string_view name, std::string_view fadeOut) {
    Node& node = overlay.addChild(name);
    node.addChild("stage");
    node.add<variousTutorials>();

    // Further taps show it and fade it again, which must not bring it back.
    const auto dim = [curtain = Ref<Node>{node}](float limit) {
        curtain->opacity = std::min(curtain->opacity, limit);
    };
    auto& animator = node.add<Animator>();
    animator.addState("Present");
    animator.addState(fadeOut, kFadeOutSeconds)
        .track(dim, {{0, 1}, {kFadeOutSeconds, 0}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
    return node;
}

/// The launcher shows the hand and the rest together, so their two plays stay in step.
struct Cast {
    Demonstration scenery, pointer;
};

Cast addCast(Node& overlay, FadeOutStates fadeOut, float seconds) {
    Node& mirror = addCurtain(overlay, "tutorialMirror", fadeOut.mirror);
    Node& hand = addCurtain(overlay, "tutorialHand", fadeOut.hand);
    return {{mirror.child(0), seconds}, {hand.child(0), seconds}};
}

}  // namespace

void addFirstLevelTutorial(Node& overlay) {
    constexpr Stroke kStroke{{-0.9f, -1.9f}, {0.9f, -1.9f}, 0.5f, 1.25f};
    constexpr float kHit = 1.9f;
    auto [scenery, pointer] = addCast(overlay, kLevel1FadeOut, 3.6f);
    pointer.hand({kStroke});
    scenery.mirror(kStroke, kHit + 0.1f);
    scenery.flight({0, -0.2f}, {0, -1.75f}, {0, -0.2f}, kHit, 1.2f);
}

void addConsumeVerticesTutorial(Node& overlay) {
    constexpr Stroke kShort{{-0.3f, -1.1f}, {0.3f, -1.1f}, 0.5f, 0.9f};
    constexpr Stroke kLong{{1.35f, -2}, {-1.65f, -2}, 1.8f, 3.1f};
    auto [scenery, pointer] = addCast(overlay, kConsumeVerticesFadeOut, 5);
    pointer.hand({kShort, kLong});
    scenery.mirror(kShort, 1.3f);
    scenery.mirror(kLong, 4.3f, theme::kGold);
    scenery.sign("tutor_yes", {0, -1.45f}, 0.46f, kLong.ends, 4.8f);
}

void addBetweenRipplesTutorial(Node& overlay) {
    constexpr Stroke kStroke{{-0.6f, -1.9f}, {0.6f, -1.9f}, 1.5f, 2};
    constexpr float kHit = 2.5f;
    constexpr Vec2 kRippleSize{0.8f, 2.4f}, kLeft{-2.2f, -1.8f}, kRight{2.2f, -1.8f};
    auto [scenery, pointer] = addCast(overlay, kBetweenRipplesFadeOut, 5.2f);
    pointer.hand({kStroke});
    scenery.drift("tutor_ripple", kRippleSize, {kLeft, kRight, 0, 2.8f});
    scenery.drift("tutor_ripple", kRippleSize, {kLeft, kRight, 1.9f, 4.7f});
    scenery.mirror(kStroke, kHit + 0.1f);
    scenery.flight({-0.7f, -0.5f}, {0, -1.75f}, {0.7f, -0.5f}, kHit, 1.3f);
    scenery.sign("tutor_yes", {0, -2.4f}, 0.46f, kHit, 3.9f);
}

}  // namespace zorbel
