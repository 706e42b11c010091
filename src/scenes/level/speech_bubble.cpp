/*
 * Builds the speech bubbles of the level and the ways in which they come and go. A bubble is two
 * nodes, and the split matters: the animations own the opacity and scale of the outer one, while
 * Pane sets the opacity of the glass inside it every time it advances, so neither overwrites the
 * other. addSpeechBubble makes both, and the caller then gives the outer node either a brief
 * appearance or that of an aid.
 */
#include "scenes/level/speech_bubble.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "levels/level_state.h"
#include "play/bubbles.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr BoxStyle kGlass{.fill = Color::hex("#22307AD9"),
                          .fillBottom = Color::hex("#121A4CD9"),
                          .cornerRadius = 24,
                          .borderWidth = 2,
                          .border = theme::kCyan.withAlpha(0.55f),
                          .glowWidth = 16,
                          .glow = theme::kCyan.withAlpha(0.14f)};
constexpr TextStyle kBubbleText{.size = 26, .font = Font::Bold, .lineSpacing = 1.15f};
constexpr float kLongestLine = 600;

/// The pane starts to clear when the Zorbel is this near, in world units, and keeps this much opacity over
/// it.
constexpr float kClearingDistance = 0.6f;
constexpr float kClearedOpacity = 0.25f;

/// A panel over the level puts the bubbles beneath it out of the way this fast, in real seconds.
constexpr float kMakingWaySeconds = 0.2f;

constexpr float kPopSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.35f;
constexpr float kRefusalSeconds = 1.8f;

// Fits the glass to its text and thins it out when the Zorbel comes near or a panel is open.
class Pane final : public Widget {
public:
    Pane(Text& text, Node& zorbel, const Margins& padding)
        : text_(text), zorbel_(zorbel), padding_(padding) {}

    void advance(float seconds) override {
        UiRect& pane = rectOf(node());
        // The size is set first because the rectangle read back below has to be that of the
        // current text.
        pane.setSize(text_->extent() + Vec2{padding_.left + padding_.right, padding_.top + padding_.bottom});

        const Camera& camera = Camera::main(world());
        const Rect covered = pane.screenRect();
        const Vec2 zorbel = camera.worldToScreen(zorbel_->transform().position());
        // The point of the pane nearest to the Zorbel. When the Zorbel is behind the pane this is
        // its own position, so the distance is 0.
        const Vec2 nearest = glm::clamp(zorbel, covered.origin, covered.origin + covered.size);
        const float distance = glm::distance(zorbel, nearest) / camera.pixelsPerUnit();
        // At a distance of 0 the pane keeps 0.25, at 0.3 units it has 0.25 + 0.75 * 0.5 = 0.625,
        // and from 0.6 units on it is at full strength.
        const float clear = glm::mix(kClearedOpacity, 1.0f, std::min(distance / kClearingDistance, 1.0f));

        // A frozen hint would show through the panel's veil and cross the panel's edge.
        const bool underAPanel = LvlVarHolder::varHolder && level().thereIsAPanelOnTheScreen();
        const float step = seconds / kMakingWaySeconds;
        // Moves in steps and stays within 0 and 1, so a panel that closes halfway through lets the
        // pane return from where it was. At 60 frames a second the whole way takes 12 steps.
        shown_ = std::clamp(shown_ + (underAPanel ? -step : step), 0.0f, 1.0f);
        node().opacity = clear * shown_;
    }

private:
    float shown_ = 1;
    Ref<Text> text_;
    Ref<Node> zorbel_;
    Margins padding_;
};

// The scale needs all of kPopSeconds to settle, so a shorter time would cut it off. The state is
// returned so that the caller can choose what follows.
Animator::State& addPop(Animator& animator, float seconds) {
    Node& bubble = animator.node();
    return animator.addState("Show", seconds)
        .track(opacityOf(bubble), {{0, 0}, {kPopSeconds / 2, 1}})
        .track(scaleOf(bubble), {{0, 0.7f}, {kPopSeconds, 1, Ease::Back}});
}

// rest is an empty state that leaves the bubble at opacity 0. Its name is a parameter because one
// animator can have two ways of leaving, as in addAidAppearance.
void addLeaving(Animator& animator, std::string_view state, std::string_view rest) {
    Node& bubble = animator.node();
    animator.addState(state, kLeaveSeconds)
        .track(opacityOf(bubble), {{0, 1}, {kLeaveSeconds, 0}})
        .track(scaleOf(bubble), {{0, 1}, {kLeaveSeconds, 0.9f, Ease::In}})
        .then(rest);
    animator.addState(rest);
}

}  // namespace

void SpeechBubble::addPointer(float x) const {
    Node& pointer = addImage(glass, "pointer", "bubble_pointer", theme::kCyan).node();
    rectOf(pointer).place(align::kBottom, {x, -13}, {26, 16});
    pointer.add<Animator>().addState("Bob", 1).loop().track(
        yOf(pointer), {{0, 0}, {0.5f, -7, Ease::InOut}, {1, 0, Ease::InOut}});
}

SpeechBubble addSpeechBubble(Node& parent, std::string_view name, Node& zorbel, const Margins& padding) {
    Node& node = addElement(parent, name);
    // The node has no size of its own. The glass docks to its bottom edge and is sized by Pane.
    rectOf(node).place(align::kBottom, {}, {});
    node.opacity = 0;
    node.setActive(false);

    Node& glass = addBox(node, "glass", kGlass).node();
    rectOf(glass).dock(align::kBottom, {}, {});
    Text& text = addText(glass, std::string{name} + "Text", "", kBubbleText);
    // Uneven padding moves the text off the pane's centre by half the difference: 60 on the left
    // and 20 on the right move it 20 to the right, into the middle of the space that is left.
    rectOf(text).place(align::kCenter,
                       Vec2{padding.left - padding.right, padding.bottom - padding.top} / 2.0f,
                       {kLongestLine, 0});
    glass.add<Pane>(text, zorbel, padding);
    return {node, glass, text};
}

void addBriefAppearance(Node& bubble, float seconds) {
    auto& animator = bubble.add<Animator>();
    // seconds includes the pop, so the bubble is gone after seconds + 0.35.
    addPop(animator, seconds).then("Leave");
    addLeaving(animator, "Leave", states::kIdle);
}

void addAidAppearance(Node& bubble) {
    auto& animator = bubble.add<Animator>();
    // When the pop is over, kPresentationMode picks Present, and without it the bubble falls
    // through to Refuse. A presentation stays until goIdle, while a refusal ends by itself after
    // 0.3 + 1.8 + 0.35 = 2.45 seconds in all.
    addPop(animator, kPopSeconds).thenWhen(kPresentationMode, "Present").then("Refuse");
    animator.addState("Present").when("goIdle", "EndPresentation");
    animator.addState("Refuse", kRefusalSeconds).then("EndRefusal");
    addLeaving(animator, "EndPresentation", "Idle1");
    addLeaving(animator, "EndRefusal", "Idle2");
}

}  // namespace zorbel
