#include "scenes/level/tutorials.h"

#include "engine/animation/animator.h"
#include "play/bubbles.h"
#include "play/launch_tutorials.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/play.h"
#include "scenes/widgets.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Gives a node the states "Show", which it holds for a while, a fade-out of that name, and `rest`.
Animator::State& addShowAndFade(Node& node, float seconds, std::string_view fadeOut, std::string_view rest) {
    auto& animator = node.add<Animator>();
    Animator::State& show = animator.addState("Show", seconds).track(opacityOf(node), {{0, 0}, {0.2f, 1}});
    animator.addState(fadeOut, 0.3f).track(opacityOf(node), {{0, 1}, {0.3f, 0}}).then(rest);
    animator.addState(rest);
    return show;
}

Node& addDrawingTutorial(Node& layer, std::string_view name, const DrawingTutorial& states) {
    Node& overlay = addElement(layer, name);
    Box& mirror = addBox(overlay, "mirror", {.fill = theme::kCyan, .cornerRadius = 3});
    rectOf(mirror).place(align::kCenter, {0, -200}, {240, 6});
    addShowAndFade(mirror.node(), 0.2f, states.mirrorFadeOut, states::kIdle);

    Image& hand = addImage(overlay, "hand", theme::kRing);
    rectOf(hand).place(align::kCenter, {0, -200}, {70, 70});
    addShowAndFade(hand.node(), 1.5f, states.handFadeOut, states::kIdle)
        .track(xOf(hand.node()), {{0.3f, -120}, {1.1f, 120, Ease::InOut}})
        .loop();
    return overlay;
}

Node& addCard(Node& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    Node& card = addBox(parent, name, theme::kCard).node();
    rectOf(card).dock(anchor, position, size);
    addText(card, "text", "", theme::kSmallText);
    card.setActive(false);
    return card;
}

Node& addNotice(Node& parent, std::string_view name, Vec2 anchor, Vec2 position, std::string_view text = {}) {
    Node& card = addCard(parent, name, anchor, position, {360, 110});
    card.getBelow<Text>().text = text;
    addShowAndFade(card, 3, "FadeOut", states::kIdle).then("FadeOut");
    return card;
}

Node& addAidBubble(Node& layer, std::string_view name, float x, std::string_view symbol) {
    Node& card = addCard(layer, name, {x, 0}, {0, 170}, {200, 190});
    rectOf(card.getBelow<Text>()).fill({.top = 50});
    rectOf(addImage(card, "symbol", symbol)).place(align::kTop, {0, -34}, {40, 40});
    addShowAndFade(card, 2, "FadeOut", "Idle1")
        .when("goIdle", "FadeOut")
        .thenWhen(kPresentationMode, "FadeOut", false);
    return card;
}

}  // namespace

void buildTutorials(LevelScene& scene) {
    Node& layer = *scene.hintLayer;
    const LaunchTutorials names;
    scene.firstLevelInstructions = addDrawingTutorial(layer, "firstLevelInstructions", names.firstLevel);
    scene.consumeVerticesInstructions =
        addDrawingTutorial(layer, "consumeVerticesInstructions", names.consumeVertices);
    scene.mirrorBetweenRipplesInstructions =
        addDrawingTutorial(layer, "mirrorBetweenRipplesInstructions", names.mirrorBetweenRipples);

    scene.hintBubble = addNotice(addElement(layer, "hint"), "hintBubble", align::kCenter, {0, 170});
    scene.multipleReflectionsPanel = addNotice(layer, "multipleReflections", align::kCenter, {0, -300});
    scene.blueRippleTutorial =
        addNotice(layer, "blueRippleTutorial", align::kCenter, {0, 170}, "Ripples melt mirrors");
    scene.bottomPanelTutorial =
        addNotice(layer, "bottomPanelTutorial", align::kBottom, {0, 170}, "Watch what is left");
    scene.slowBubble = addAidBubble(layer, "slowTutorial", kSlowButtonX, kSlowSymbol);
    scene.garbageBubble = addAidBubble(layer, "garbageTutorial", kDeleteButtonX, kDeleteSymbol);
}

}  // namespace zorbel
