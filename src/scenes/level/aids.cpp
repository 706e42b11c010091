/*
 * Builds the two aid buttons of the bottom panel and later connects them to the rest of the level.
 * Both come from one template, which fills the right half with a price and a diamond and leaves
 * the left half for the caller's label or icon. buildAids stores the finished nodes in the scene,
 * and wireAids reads them back from there, so it must run second.
 */
#include "engine/animation/animator.h"
#include "levels/level_state.h"
#include "play/aid_buttons.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/play.h"
#include "scenes/widgets.h"

namespace zorbel {
namespace {

/// Its size on a tall screen; on others the object manager fits it to the band.
constexpr Vec2 kButtonSize{184, theme::kTouchSize};
constexpr TextStyle kPriceText{
    .size = 28, .font = Font::Bold, .alignment = align::kRight, .overflow = Overflow::Shrink};
constexpr TextStyle kLabelText{.size = 24, .font = Font::Bold, .overflow = Overflow::Shrink};

/// Lays an element over a stretch of the button's width, and over that share of its height.
void span(const Component& element, float left, float right, float height) {
    // The band is centred on the button's middle: a height of 0.62 gives anchors at 0.19 and 0.81,
    // and 1 covers the full height.
    rectOf(element).anchorMin = {left, 0.5f - height / 2};
    rectOf(element).anchorMax = {right, 0.5f + height / 2};
}

/// Keeps a text in proportion to its button, which is flatter on a tablet.
class ScalesWithButton final : public Widget {
public:
    explicit ScalesWithButton(float fullSize) : fullSize_(fullSize) {}

    void advance(float /*seconds*/) override {
        // Worked out from the stored full size, so repeated calls don't compound. A size of 28
        // becomes 14 on a button 29 high, and stays 28 from 58 upwards.
        node().get<Text>().style.size = fullSize_ * std::min(rectOf(node()).height() / kPhoneHeight, 1.0f);
    }

private:
    static constexpr float kPhoneHeight = 58;
    float fullSize_;
};

Text& addCaption(Node& button, std::string_view name, std::string_view text, const TextStyle& style,
                 Color color) {
    Text& caption = addText(button, name, text, style, color);
    caption.node().add<ScalesWithButton>(style.size);
    return caption;
}

/// A pill whose right half shows the price.
template <class Aid>
Aid& addAid(Node& band, std::string_view name, float x, void (Aid::*pressed)()) {
    Node& node = addBox(band, name, theme::kButton).node();
    rectOf(node).place({x, 0.5f}, {}, kButtonSize);
    // The type is deduced from the member pointer, so the handler passed in also decides which
    // script is added.
    auto& aid = node.add<Aid>();
    auto& button = node.add<Button>();
    button.bind(aid, pressed);
    button.leastPressHeight = theme::kTouchSize;

    aid.displayedPrice = addCaption(node, "price", "", kPriceText, theme::kInk);
    span(*aid.displayedPrice, 0.53f, 0.76f, 1);
    aid.diamondSymbol = addImage(node, "diamond", theme::kDiamond);
    span(*aid.diamondSymbol, 0.775f, 0.925f, 1);

    // Swells by 6% in 0.3 s, is back to normal at 0.9 s and rests for the remainder of the 3 s.
    node.add<Animator>()
        .addState("Pulse", 3)
        .track(scaleOf(node), {{0, 1}, {0.3f, 1.06f, Ease::InOut}, {0.9f, 1, Ease::InOut}})
        .loop();
    return aid;
}

}  // namespace

void buildAids(LevelScene& scene) {
    Node& slow = addAid(*scene.bottomPanel, "slowBtn", kSlowButtonX, &slowBtn::slowBtnPressed).node();
    span(addCaption(slow, "label", "SLOW", kLabelText, theme::kCyan), 0.08f, 0.48f, 1);
    scene.slowButton = slow;

    Node& garbage =
        addAid(*scene.bottomPanel, "garbageBtn", kDeleteButtonX, &garbageBtn::garbageBtnPressed).node();
    span(addImage(garbage, "icon", kDeleteSymbol, theme::kCyan), 0.14f, 0.38f, 0.62f);
    scene.garbageButton = garbage;
}

void wireAids(LevelScene& scene) {
    scene.slowButton->get<slowBtn>().swipeTrailObject = scene.pen;

    auto& garbage = scene.garbageButton->get<garbageBtn>();
    garbage.swipeTrailObject = scene.pen;
    garbage.myDiamondsTextBox = scene.diamondsText;
    garbage.garbageTutorial = garbage.garbageTutorialSymbol = scene.garbageBubble;
    garbage.garbageTutorialSprite = kRefusalSymbol;

    // Captures its own copies of the two references, not the scene.
    scene.levelState.get<LvlVarHolder>().greyAidButtons =
        [slow = scene.slowButton, bin = scene.garbageButton](bool greyed) { greyAids(*slow, *bin, greyed); };
}

}  // namespace zorbel
