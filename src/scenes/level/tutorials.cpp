#include "scenes/level/tutorials.h"

#include "engine/animation/animator.h"
#include "engine/ui/twin_rect.h"
#include "flow/cue.h"
#include "flow/tutorials.h"
#include "levels/level_state.h"
#include "scenes/level/drawing_tutorials.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/play.h"
#include "scenes/level/speech_bubble.h"
#include "scenes/tap_invitation.h"
#include "scenes/tuning.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr Margins kPadding{.left = 22, .right = 22, .top = 14, .bottom = 14};

// The bubbles stand in two rows, this far above the bottom band: the mission text has the top of the screen.
constexpr float kLowerRow = 32;
constexpr float kUpperRow = 124;

/// The counters put the hint's parent at this height when a pool is used up; it then speaks from right above
/// them.
constexpr float kExhaustedHintY = -169;
constexpr float kHintLift = 8;

/// Says what the bottom panel counts in this level.
class BottomPanelLegend final : public Script {
    void onStart() override {
        const std::string counted = level().levelHasMirrorCount   ? "mirrors"
                                    : level().levelHasVertexCount ? "mirror points"
                                                                  : "";
        node().getBelow<Text>().text = !level().lvlHasStopWatchObject ? "Your\n" + counted + "\nleft"
                                       : counted.empty()              ? "Your\ntime left"
                                                         : "Your time and\n" + counted + "\nleft";
    }
};

/// A bubble that stays for some seconds and then closes itself.
SpeechBubble addNotice(LevelScene& scene, Node& band, std::string_view name, float row, float seconds,
                       float pictureWidth = 0) {
    Margins padding = kPadding;
    padding.left += pictureWidth;
    const SpeechBubble notice = addSpeechBubble(band, name, scene.zorbel, padding);
    rectOf(notice.node).place(align::kTop, {0, row}, {});
    addBriefAppearance(notice.node, seconds);
    notice.node.add<variousTutorials>();
    return notice;
}

/// The room for a picture at a notice's left end.
Node& addInset(const SpeechBubble& notice, float width) {
    Node& inset = addElement(notice.glass, "inset");
    rectOf(inset).dock(align::kLeft, {kPadding.left / 2, 0}, {width, 80});
    return inset;
}

Node& addHint(LevelScene& scene, Node& band) {
    Node& overlay = addElement(band, "hint");
    rectOf(overlay).place(align::kTop, {0, kLowerRow - kExhaustedHintY}, {});
    overlay.transform().localPosition.y = kExhaustedHintY + kHintLift;

    Node& bubble = addSpeechBubble(overlay, "hintBubble", scene.zorbel, kPadding).node;
    addBriefAppearance(bubble, 3);
    bubble.add<basicTutorial>().initialPosition = overlay.transform().localPosition;
    return bubble;
}

/// One bounce throws off several sparks.
Node& addMultipleReflections(LevelScene& scene, Node& band) {
    constexpr float kPictureWidth = 84, kRound = 1.3f;
    const SpeechBubble notice = addNotice(scene, band, "multipleReflections", kUpperRow, 3.2f, kPictureWidth);
    Node& inset = addInset(notice, kPictureWidth);
    Node& bounce = addImage(inset, "bounce", "hud_reflections", theme::kCyan).node();
    rectOf(bounce).place(align::kCenter, {0, -12}, Vec2{52});

    Animator::State& play = inset.add<Animator>().addState("Play", kRound).loop();
    play.track(scaleOf(bounce), {{0, 1}, {0.12f, 1.2f, Ease::Out}, {0.5f, 1, Ease::InOut}});
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        Node& spark = addImage(inset, "spark", theme::kGlint, theme::kGold).node();
        rectOf(spark).place(align::kCenter, {}, Vec2{40});
        play.track(xOf(spark), {{0, 0}, {0.7f, 28 * side, Ease::Out}})
            .track(yOf(spark), {{0, 0}, {0.7f, side == 0 ? 38.0f : 28.0f, Ease::Out}})
            .track(opacityOf(spark), {{0, 0}, {0.15f, 1}, {0.9f, 1}, {kRound, 0}});
    }
    return notice.node;
}

/// A ripple runs over a mirror, which sags away.
Node& addRippleWarning(LevelScene& scene, Node& band) {
    constexpr float kPictureWidth = 120, kRound = 1.35f;
    const SpeechBubble notice = addNotice(scene, band, "blueRippleTutorial", kUpperRow, 3.2f, kPictureWidth);
    notice.text.text = "Blue ripples\nmelt mirrors";
    Node& inset = addInset(notice, kPictureWidth);

    Animator::State& play = inset.add<Animator>().addState("Play", kRound).loop();
    for (const float x : {-24.0f, 0.0f, 24.0f}) {
        Node& piece = addImage(inset, "piece", "tutor_thread", theme::kCyan).node();
        piece.get<Image>().keepsAspect = false;
        rectOf(piece).place(align::kCenter, {x + 10, 4}, {24, 30});
        rectOf(addImage(piece, "point", theme::kGlint)).place(align::kCenter, {}, Vec2{28});
        const float melts = 0.6f + x / 100;
        play.track(yOf(piece), {{melts, 0}, {melts + 0.5f, -26, Ease::In}})
            .track(opacityOf(piece), {{0, 0}, {0.15f, 1}, {melts, 1}, {melts + 0.5f, 0}});
    }
    Node& ripple = addImage(inset, "ripple", "tutor_ripple").node();
    rectOf(ripple).place(align::kCenter, {}, {28, 84});
    play.track(xOf(ripple), {{0.1f, -50}, {1.1f, 50}})
        .track(opacityOf(ripple), {{0.1f, 0}, {0.3f, 1}, {0.9f, 1}, {1.1f, 0}});
    return notice.node;
}

Node& addBottomPanelTutorial(LevelScene& scene, Node& band) {
    const SpeechBubble notice = addNotice(scene, band, "bottomPanelTutorial", kLowerRow, 4);
    notice.addPointer();
    notice.node.add<BottomPanelLegend>();
    return notice.node;
}

/// It stands above its button, `x` of the way across the screen.
Node& addAidBubble(LevelScene& scene, Node& band, std::string_view name, float x, std::string_view symbol) {
    Margins padding = kPadding;
    padding.top += 48;
    const SpeechBubble bubble = addSpeechBubble(band, name, scene.zorbel, padding);
    const float inwards = x < 0.5f ? 26 : -26;
    rectOf(bubble.node).place({x, 1}, {inwards, kLowerRow}, {});
    rectOf(addImage(bubble.glass, "symbol", symbol, theme::kCyan)).place(align::kTop, {0, -36}, Vec2{42});
    bubble.addPointer(-inwards);
    addAidAppearance(bubble.node);
    bubble.node.add<slowAndGarbageTutorial>();
    return bubble.node;
}

/// The first tap sends it away early, since the mission text needs its place.
Node& addAnnouncer(Node& hints) {
    Node& layer = addElement(hints, "beforeFirstTap");
    layer.add<Cue>([] { return level().clicksOnZorbel == 0; });
    Text& text =
        addText(layer, "levelAnnouncer", "", {.size = 68, .font = Font::Bold, .overflow = Overflow::Spill});
    Node& banner = text.node();
    rectOf(banner).place(anchorAtHeight(1.25f), {}, {600, 90});
    banner.opacity = 0;
    Node& rule = addImage(banner, "rule", theme::kPointOfLight, theme::kCyan).node();
    rule.get<Image>().keepsAspect = false;
    rule.get<Image>().blend = Blend::Add;
    rectOf(rule).place(align::kBottom, {}, {900, 22});

    constexpr float kSeconds = 3;
    auto& animator = banner.add<Animator>();
    animator.addState("Announce", kSeconds)
        .track(opacityOf(banner), {{0.2f, 0}, {0.8f, 1}, {kSeconds - 0.6f, 1}, {kSeconds, 0}})
        .track([&text](float tracking) { text.style.tracking = tracking; },
               {{0, 0.02f}, {kSeconds, 0.14f, Ease::Out}})
        .track(scaleXOf(rule), {{0.3f, 0}, {1.4f, 1, Ease::Out}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
    animator.setEnabled(false);
    return banner.add<levelAnnouncer>().node();
}

/// Rings show for as long as taps lead on. Words join them when there is nothing new to read.
void inviteTaps(LevelScene& scene, Ref<Node> announcer) {
    const auto awaitsATap = [] { return level().canClickOnZorbel && !level().thereIsAPanelOnTheScreen(); };
    addTapRings(scene.world.addNode("invitation"), tuning::kZorbelRadius * tuning::kZorbelPlayScale, false,
                awaitsATap, 0.8f);
    const auto allIsSaid = [=, mission = scene.missionText, said = std::pair<int, std::size_t>{}]() mutable {
        const auto before = std::exchange(said, {level().clicksOnZorbel, mission->text.size()});
        return said == before && !announcer->active() && awaitsATap();
    };
    addTapCaption(*scene.hintLayer, 0.85f, allIsSaid, 1);
}

}  // namespace

void buildTutorials(LevelScene& scene) {
    scene.firstLevelInstructions = scene.world.addNode("firstLevelInstructions");
    addFirstLevelTutorial(*scene.firstLevelInstructions);
    scene.consumeVerticesInstructions = scene.world.addNode("consumeVerticesInstructions");
    addConsumeVerticesTutorial(*scene.consumeVerticesInstructions);
    scene.mirrorBetweenRipplesInstructions = scene.world.addNode("mirrorBetweenRipplesInstructions");
    addBetweenRipplesTutorial(*scene.mirrorBetweenRipplesInstructions);

    Node& band = scene.hintLayer->addChild("bubbles").add<TwinRect>(rectOf(*scene.bottomPanel)).node();
    scene.multipleReflectionsPanel = addMultipleReflections(scene, band);
    scene.blueRippleTutorial = addRippleWarning(scene, band);
    scene.bottomPanelTutorial = addBottomPanelTutorial(scene, band);
    scene.hintBubble = addHint(scene, band);
    scene.slowBubble = addAidBubble(scene, band, "slowTutorial", kSlowButtonX, kSlowSymbol);
    scene.garbageBubble = addAidBubble(scene, band, "garbageTutorial", kDeleteButtonX, kDeleteSymbol);

    inviteTaps(scene, addAnnouncer(*scene.hintLayer));
}

}  // namespace zorbel
