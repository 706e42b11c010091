/*
 * Lays out a score band from three fixed columns, and builds the two gains that fly up into the
 * diamond balance. Both gains are made hidden with their animators switched off, and their
 * animations end in the done state, so the scripts that receive the animators decide when one
 * plays. The flights are worked out from the same columns as the readouts, so moving a column
 * moves its gain with it.
 */
#include "scenes/readouts.h"

#include "engine/animation/animator.h"
#include "flow/level_diamonds.h"
#include "flow/rewards.h"
#include "state/names.h"

namespace zorbel {
namespace {

// The middles of the icons, from the band's left end.
constexpr float kReflectionsX = 44;
constexpr float kSpeedX = 246;
constexpr float kDiamondsX = 448;

constexpr float kIconSize = 34;
constexpr Vec2 kNumberSize{140, 44};
// A long number shrinks to fit its box, as the next readout's icon follows close behind; a gain
// has free room around it and may spill.
constexpr TextStyle kReadoutText{
    .size = 34, .font = Font::Bold, .alignment = align::kLeft, .overflow = Overflow::Shrink};

/// How far below the band's middle a gain shows before it flies.
constexpr float kGainDrop = 84;
constexpr float kGainIconSize = 50;
constexpr Vec2 kGainSize{130, 56};
constexpr TextStyle kGainText{
    .size = 52, .font = Font::Bold, .alignment = align::kLeft, .overflow = Overflow::Spill};

Readout addReadout(Node& band, std::string_view name, std::string_view picture, Color color, float x) {
    Image& icon = addImage(band, std::string{name} + "Symbol", picture, color);
    rectOf(icon).place(align::kLeft, {x, 0}, Vec2{kIconSize});
    Text& number = addText(band, name, "0", kReadoutText);
    // The number starts 27 right of the icon's middle, half an icon and a gap of 10, and ends at
    // 167. The next column is 202 on and its icon reaches back 17, which leaves 18 between them.
    rectOf(number).dock(align::kLeft, {x + kIconSize / 2 + 10, 0}, kNumberSize);
    return {icon, number};
}

// Fades one graphic through its own colour and leaves its children alone, so a picture with a text
// under it needs a track for each.
AnimationTarget alphaOf(Ref<Graphic> graphic) {
    return [graphic](float alpha) { graphic->color.a = alpha; };
}

}  // namespace

Readout addReflectionsReadout(Node& band) {
    return addReadout(band, "reflections", "hud_reflections", theme::kCyan, kReflectionsX);
}

Readout addSpeedReadout(Node& band) {
    return addReadout(band, "speed", "hud_speed", theme::kViolet, kSpeedX);
}

Readout addDiamondsReadout(Node& band) {
    return addReadout(band, "diamonds", theme::kDiamond, kWhite, kDiamondsX);
}

Button& addPauseButton(Node& band) {
    Node& button = addElement(band, "pauseBtn");
    // The offset places the middle, so half a width inwards puts the right edge on the band's end.
    rectOf(button).place(align::kRight, {-theme::kTouchSize / 2, 0}, Vec2{theme::kTouchSize});
    Box& face = addBox(button, "face", theme::kButton);
    rectOf(face).place(align::kCenter, {}, Vec2{44});
    rectOf(addImage(face.node(), "icon", "hud_pause", theme::kInk)).place(align::kCenter, {}, Vec2{22});

    Button& pause = button.add<Button>();
    pause.pressedScale = 0.85f;
    pause.answersBackKey = true;
    return pause;
}

Text& addGainLabel(Node& band) {
    Text& gain = addText(band, "diamondGain", "", kGainText, theme::kGold);
    Node& node = gain.node();
    rectOf(node).dock(align::kLeft, {kReflectionsX + 40, -kGainDrop}, kGainSize);
    rectOf(addImage(node, "symbol", theme::kDiamond)).place(align::kLeft, {-30, 0}, Vec2{kGainIconSize});
    node.opacity = 0;

    // The label holds still for a second and then flies for half a second. The x and y tracks are
    // offsets from its docked place: 388 across, from 84 to 472, and 84 up to the band's middle.
    // The symbol hangs 30 to the left, 22.5 at the final scale of 0.75, and so lands at 449.5,
    // beside the balance's icon at 448.
    constexpr float kTakeOff = 1, kLanding = 1.5f;
    auto& animator = node.add<Animator>();
    animator.addState("Convert", kLanding)
        .track(opacityOf(node), {{0, 0}, {0.2f, 1}, {kLanding - 0.12f, 1}, {kLanding, 0}})
        .track(scaleOf(node), {{0, 0.4f}, {0.35f, 1, Ease::Back}, {kTakeOff, 1}, {kLanding, 0.75f}})
        .track(xOf(node), {{kTakeOff, 0}, {kLanding, kDiamondsX - kReflectionsX - 16, Ease::InOut}})
        .track(yOf(node), {{kTakeOff, 0}, {kLanding, kGainDrop, Ease::In}})
        .then(states::kDone);
    animator.addState(states::kDone);
    // Switched off so that the gain doesn't play as soon as the band is built.
    animator.setEnabled(false);
    return gain;
}

void wireConverter(DiamondConverter& converter, Text& reflections, Text& balance) {
    // Looked up on the converter's own node, so this finds the flight only if the converter sits
    // on the label's node, where addGainLabel put the animator.
    converter.animat = converter.node().get<Animator>();
    converter.nrReflections = reflections;
    converter.myDiamondsTextBox = balance;
}

addingDiamondReward& addRewardAdder(Node& band, Text& balance) {
    Image& symbol = addImage(band, "diamondReward", theme::kDiamond, kClear);
    Node& node = symbol.node();
    // Straight below the balance's icon, so the flight needs a y track and no x track.
    rectOf(node).place(align::kLeft, {kDiamondsX, -kGainDrop}, Vec2{kGainIconSize});
    Text& amount = addText(node, "rewardAmount", "", kGainText, theme::kGold.withAlpha(0));
    rectOf(amount).dock(align::kLeft, {kGainIconSize + 8, 0}, kGainSize);

    constexpr float kTakeOff = 1.1f, kLanding = 1.45f;
    // Shared by the picture and the amount to keep them in step: in over 0.2 seconds, out from
    // 1.33 to 1.45.
    const Curve shown{{0, 0}, {0.2f, 1}, {kLanding - 0.12f, 1}, {kLanding, 0}};
    auto& animator = node.add<Animator>();
    animator.addState("Reward", kLanding)
        .track(alphaOf(symbol), shown)
        .track(alphaOf(amount), shown)
        .track(scaleOf(node), {{0, 0.4f}, {0.35f, 1, Ease::Back}, {kTakeOff, 1}, {kLanding, 0.75f}})
        .track(yOf(node), {{kTakeOff, 0}, {kLanding, kGainDrop, Ease::In}})
        .then(states::kDone);
    animator.addState(states::kDone);
    animator.setEnabled(false);

    auto& adder = node.add<addingDiamondReward>();
    adder.animat = animator;
    adder.RewardVideoDiamonAmount = amount;
    adder.generalDiamonAmount = balance;
    // Two switches hold the reward back: the node has to be made active and its animator enabled
    // before it can play.
    node.setActive(false);
    return adder;
}

}  // namespace zorbel
