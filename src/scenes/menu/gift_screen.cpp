#include "engine/animation/animator.h"
#include "menu/daily_gift.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/panel_parts.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Where the diamond rests, from the panel's centre.
constexpr Vec2 kDiamondPlace{0, 62};
constexpr Vec2 kDiamondSize{170, 170};
constexpr float kFlightSeconds = 1.1f;

void addSunburst(Node& card) {
    Image& rays = addImage(card, "rays", "menu_rays", theme::kCyan);
    rays.blend = Blend::Add;
    rectOf(rays).place(align::kCenter, kDiamondPlace, {380, 380});
    rays.node()
        .add<Animator>()
        .addState("Turn", 24)
        .track(rotationOf(rays.node()), {{0, 0}, {24, -360}})
        .loop();
}

/// The twin of the card's diamond. It takes over when the gift is taken, and flies into the shop's button.
Node& addFlyingDiamond(Node& panel, Node& resting, Node& shopButton) {
    Node& diamond = addImage(panel, "dailyDiamond", theme::kDiamond).node();
    rectOf(diamond).place(align::kCenter, kDiamondPlace, kDiamondSize);
    diamond.opacity = 0;

    const auto fly = [rect = Ref<UiRect>{rectOf(diamond)},
                      goal = Ref<UiRect>{rectOf(shopButton.child(1))}](float way) {
        rect->setScreenPosition(goal->screenPosition());
        rect->anchoredPosition =
            glm::mix(kDiamondPlace, rect->anchoredPosition, Vec2{way, way * (2 * way - 1)});
    };
    Animator& animator = diamond.add<Animator>();
    animator.setEnabled(false);
    animator.addState("Fly", kFlightSeconds)
        .track(opacityOf(resting), 0)
        .track(opacityOf(diamond), {{kFlightSeconds - 0.1f, 1}, {kFlightSeconds, 0}})
        .track(scaleOf(diamond),
               {{0, 1}, {0.3f, 1.3f, Ease::Out}, {kFlightSeconds - 0.1f, 0.3f, Ease::InOut}})
        .track(fly, {{0.15f, 0}, {kFlightSeconds - 0.1f, 1, Ease::InOut}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
    return diamond;
}

void animatePanel(Node& panel, Node& shade, Node& card) {
    Animator& animator = panel.add<Animator>();
    animator.addState("Open", 0.4f)
        .track(opacityOf(shade), {{0, 0}, {0.3f, 1}})
        .track(opacityOf(card), {{0, 0}, {0.2f, 1}})
        .track(scaleOf(card), {{0, 0.8f}, {0.4f, 1, Ease::Back}})
        .when(kCloseGift, "Close");
    animator.addState("Close", 0.3f)
        .track(opacityOf(shade), {{0, 1}, {0.3f, 0}})
        .track(opacityOf(card), {{0, 1}, {0.25f, 0}})
        .track(scaleOf(card), {{0, 1}, {0.3f, 0.9f, Ease::In}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
}

}  // namespace

void buildGiftScreen(const MenuScene& scene, Node& shopButton) {
    Node& panel = scene.giftPanel;
    rectOf(panel).place(align::kCenter, {0, 30}, {560, 620});
    panel.setActive(false);

    // The shade also takes the tap that turns the gift down, which would otherwise start a level.
    Node& shade = addShade(panel);
    Node& card = addDialogCard(panel, "card");
    animatePanel(panel, shade, card);

    auto& gift = scene.canvas.addChild("dailyGift").add<giftPanel>();
    gift.myGiftPanel = panel;
    gift.privacyPanel = scene.privacyPanel;

    addSunburst(card);
    gift.panelTitle = addText(card, "panelTitle", "", theme::kTitleText);
    rectOf(*gift.panelTitle).place(align::kTop, {0, -68}, {480, 70});
    Node& diamond = addImage(card, "diamond", theme::kDiamond).node();
    rectOf(diamond).place(align::kCenter, kDiamondPlace, kDiamondSize);
    rectOf(addText(card, "reward", fmt::format("{} diamonds", giftPanel::dailyReward), theme::kTitleText,
                   theme::kGold))
        .place(align::kCenter, {0, -98}, {480, 60});

    Button& take = addButton(card, "takeGiftBtn", "Take the gift", theme::kPrimaryButton);
    rectOf(take).place(align::kBottom, {0, 94}, {400, 100});
    take.bind(gift, &giftPanel::takeGiftBtnPressed);
    // The back key turns the gift down, once it has been seen.
    take.answersBackKey = true;
    gift.dailyDiamond = addFlyingDiamond(panel, diamond, shopButton);
}

}  // namespace zorbel
