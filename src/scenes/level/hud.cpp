#include "scenes/level/hud.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/twin_rect.h"
#include "flow/dimmer.h"
#include "flow/level_diamonds.h"
#include "flow/progress_bar.h"
#include "flow/rewards.h"
#include "flow/scene_fader.h"
#include "flow/screen_layout.h"
#include "scenes/level/level_scene.h"
#include "scenes/readouts.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Any height serves: the layout puts the banner panel's middle at the end of the banner's reserve.
constexpr float kBannerPanelHeight = 40;

constexpr BoxStyle kTrack{.fill = Color::hex("#8FA8FF26"), .cornerRadius = 6};
constexpr BoxStyle kFill{.fill = Color::hex("#FFF0B8"),
                         .fillBottom = Color::hex("#FFB93E"),
                         .cornerRadius = 6,
                         .glowWidth = 10,
                         .glow = Color::hex("#FFC24D59")};
constexpr float kBarHeight = 8;

/// Four lines of 39 characters, well clear of the Zorbel at the screen's centre and of the panels.
constexpr Vec2 kMissionAnchor{0.5f, 0.87f};
constexpr Vec2 kMissionOffset{0, -35};
constexpr Vec2 kMissionSize{664, 168};
constexpr Color kMissionGold = Color::hex("#FFE49A");
constexpr TextStyle kMissionText{.size = 32, .alignment = align::kTop, .overflow = Overflow::Shrink};

/// A band whose size and distance from its anchor the layout sets.
UiRect& addBand(Node& parent, std::string_view name, Vec2 anchor = align::kBottom) {
    return rectOf(addElement(parent, name)).place(anchor, {}, {});
}

Node& addTwin(Node& parent, std::string_view name, UiRect& original) {
    return parent.addChild(name).add<TwinRect>(original).node();
}

/// The ramps of a mask's soft edge, which reaches as far into the play as the longest.
constexpr std::array kHemLengths{260.0f, 180.0f, 110.0f};

/// A mask is a curtain: it runs on to the screen's edge on its `outer` side, 1 for up and -1 for down, and
/// melts into the sky on the other.
UiRect& addMask(Node& parent, std::string_view name, float outer) {
    UiRect& mask = addBand(parent, name);
    Node& node = mask.node();
    node.add<Box>(BoxStyle{}, kBlack);

    const auto extend = [&](std::string_view part, float side, float length, Color top, Color bottom) {
        UiRect& rect = rectOf(addBox(node, part, {.fill = top, .fillBottom = bottom}));
        // It overlaps the mask a little, so that no seam shows between their smooth edges.
        rect.place({0.5f, 0.5f + side / 2}, {0, side * (length / 2 - 1)},
                   {theme::kCanvasWidth * 1.3f, length});
    };
    extend("beyond", outer, 300, kBlack, kBlack);

    // One straight ramp of alpha ends in a visible line where the black begins. Ramps of several lengths laid
    // over each other let light through as the product of their distances from the mask, which starts flat.
    const Color clear = kBlack.withAlpha(0);
    for (const float length : kHemLengths)
        extend("hem", -outer, length, outer > 0 ? kBlack : clear, outer > 0 ? clear : kBlack);

    auto& animator = node.add<Animator>();
    animator.addState("Lift", 0.9f)
        .track(opacityOf(node), {{0, 1}, {0.9f, 0, Ease::InOut}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
    animator.setEnabled(false);
    return mask;
}

void buildReadouts(LevelScene& scene, Node& band) {
    Node& readouts = addElement(band, "scorePanel");
    scene.scorePanel = readouts;
    scene.reflectionsText = addReflectionsReadout(readouts).number;
    const Readout speed = addSpeedReadout(readouts);
    scene.speedText = speed.number;
    scene.speedSymbol = speed.icon.node();
    scene.diamondsText = addDiamondsReadout(readouts).number;
    scene.diamondsText->node().add<diamondsTB>();
    scene.diamondsText->node().setTag(tags::kDiamondScore);

    readouts.add<Animator>().addState("Show", 0.4f).track(opacityOf(readouts), {{0, 0}, {0.4f, 1}});
    readouts.setActive(false);
}

Slider& addProgressSlider(Node& band) {
    Node& node = addElement(band, "progressSlider");
    node.setTag(tags::kProgressBar);
    UiRect& track = rectOf(addBox(node, "track", kTrack)).place(align::kLeft, {0, 3}, {0, kBarHeight});
    track.anchorMax.x = 1;
    Box& fill = addBox(track.node(), "fill", kFill);

    auto& slider = node.add<Slider>();
    slider.fill = rectOf(fill);
    slider.smoothing = 0.1f;
    return slider;
}

/// One puff of sparks of the completion sweep.
void sweepSparks(Node& node) {
    node.name = "sweepSparks";
    auto& sparks = node.add<ParticleSystem>();
    sparks.picture = theme::kGlint;
    sparks.layer = layers::kAboveInterface;
    sparks.loop = false;
    sparks.duration = 0.1f;
    sparks.destroysNode = true;
    sparks.burst = 4;
    sparks.lifetime = {0.35f, 0.9f};
    sparks.speed = {0.1f, 0.8f};
    sparks.size = {0.07f, 0.22f};
    sparks.spin = {-120, 120};
    sparks.acceleration = {0, -0.7f};
    sparks.drag = 0.8f;
    sparks.startColor = {Color::hex("#FFB93E"), kMissionGold};
    sparks.sizeOverLife = {{0, 1}, {1, 0, Ease::In}};
}

void buildBands(LevelScene& scene, ScreenLayoutMgr& layout) {
    layout.safeAreaPanel = addBand(layout.myWholeCanvas->node(), "safeArea", align::kTop);
    layout.bannerPanel = addBand(layout.safeAreaPanel->node(), "bannerBand", align::kTop);
    layout.bannerPanel->setHeight(kBannerPanelHeight);
    layout.scorePanel = addBand(layout.bannerPanel->node(), "scoreBand");
    buildReadouts(scene, layout.scorePanel->node());
    layout.progressPanel = addBand(layout.scorePanel->node(), "progressBand");
    scene.progressSlider = addProgressSlider(layout.progressPanel->node());
    layout.playPanel = addBand(layout.progressPanel->node(), "playBand");
    layout.bottomPanel = addBand(layout.playPanel->node(), "bottomBand");
    layout.bottomEmptyPanel = addBand(layout.bottomPanel->node(), "emptyBand");
    layout.finalScoreBoardPanel = addBand(layout.scorePanel->node(), "boardBand");
    layout.maskPanelDown = addMask(layout.playPanel->node(), "maskPanelDown", -1);
    layout.maskPanelUp = addMask(layout.bannerPanel->node(), "maskPanelUp", 1);

    scene.playPanel = layout.playPanel->node();
    scene.bottomPanel = layout.bottomPanel->node();
    scene.maskPanelUp = layout.maskPanelUp->node();
    scene.maskPanelDown = layout.maskPanelDown->node();
}

/// What lies on the score band and must show above its mask and the bands below it.
void buildScoreOverlay(LevelScene& scene, Node& overlay) {
    scene.pauseButton = addPauseButton(overlay).node();
    scene.rewardAdder = addRewardAdder(overlay, *scene.diamondsText).node();

    auto& converter = addGainLabel(overlay).node().add<addingLevelDiamonds>();
    wireConverter(converter, *scene.reflectionsText, *scene.diamondsText);
    converter.zeSpeedTextBox = scene.speedText;
    converter.actuallyDoingTheReward = scene.rewardAdder;
    converter.node().setActive(false);
    scene.diamondConverter = converter.node();
}

/// Turns the text gold and lights its crest while it is outlined, which marks the mission statement.
class MissionHighlight final : public Widget {
public:
    explicit MissionHighlight(Text& mission) : mission_(mission) {}

    void advance(float seconds) override {
        const bool lit = mission_.outlined && mission_.node().active() && !mission_.text.empty();
        mission_.color = mission_.outlined ? kMissionGold : theme::kInk;
        node().opacity = lit ? std::min(node().opacity + 3 * seconds, 1.0f) : 0;
    }

private:
    Text& mission_;
};

Text& addMissionText(Node& board) {
    Node& crest = addElement(board, "missionCrest");
    rectOf(crest).place(kMissionAnchor, kMissionOffset + Vec2{0, kMissionSize.y / 2 + 22}, {});
    crest.opacity = 0;
    const auto addLight = [&](std::string_view picture, float y, Vec2 size, Color color) {
        Image& light = addImage(crest, picture, picture, color);
        light.keepsAspect = false;
        light.blend = Blend::Add;
        rectOf(light).place(align::kCenter, {0, y}, size);
    };
    addLight(theme::kGlow, -50, {760, 260}, Color::hex("#FF9A3C22"));
    addLight("menu_thread", 0, {440, 24}, theme::kGold);
    addLight(theme::kGlint, 0, Vec2{40}, kMissionGold);

    Text& mission = addText(board, "missionText", "", kMissionText);
    rectOf(mission).place(kMissionAnchor, kMissionOffset, kMissionSize);
    // So fine that it only gives the letters weight.
    mission.outlineColor = kMissionGold.withAlpha(0.22f);
    mission.outlineWidth = 0.8f;
    crest.add<MissionHighlight>(mission);
    return mission;
}

void buildBoard(LevelScene& scene, Node& board) {
    scene.retryPanel = addElement(board, "retryPanel");
    scene.completePanel = addElement(board, "completePanel");
    scene.pausePanel = addElement(board, "pausePanel");
    for (const Ref<Node>& panel : {scene.retryPanel, scene.completePanel, scene.pausePanel})
        panel->setActive(false);

    Text& mission = addMissionText(board);
    scene.missionText = mission;
}

}  // namespace

void buildHud(LevelScene& scene) {
    Node& canvas = addCanvas(scene.world, "hud");
    // Beneath the bands, so that the sweep and the diamonds' conversion stay bright.
    Node& dim = addBox(canvas, "dim", {}).node();
    dim.get<Box>().color = theme::kSpace.withAlpha(0);
    dim.setActive(false);
    scene.fader.add<Fading>();
    scene.fader.add<endOfLevelFading>().endOfLevelPanel = dim;

    auto& layout = scene.screenLayout.add<ScreenLayoutMgr>();
    layout.myWholeCanvas = rectOf(canvas);
    buildBands(scene, layout);
    buildScoreOverlay(scene, addTwin(canvas, "scoreOverlay", *layout.scorePanel));
    scene.hintLayer = addElement(canvas, "hints");
    buildBoard(scene, addTwin(canvas, "board", *layout.finalScoreBoardPanel));
    scene.progressSlider->node().add<progressBar>();
}

void wireHud(LevelScene& scene) {
    auto& layout = scene.screenLayout.get<ScreenLayoutMgr>();
    layout.myRetryPanel = rectOf(*scene.retryPanel);
    layout.myCompletePanel = rectOf(*scene.completePanel);
    layout.myScreenEdgeObject = scene.screenEdges;
    layout.myParticleCatcherObject = scene.particleCatcher;

    auto& bar = scene.progressSlider->node().get<progressBar>();
    bar.myProgressBar = scene.progressSlider;
    bar.psPrefab = sweepSparks;
    bar.theZorbel = scene.zorbel;
    bar.myFader = scene.fader;
    bar.myDiamondManager = scene.diamondConverter;
    bar.myBlackHole = scene.blackHole;
    bar.myCompletePanel = scene.completePanel;

    auto& dimmer = scene.fader.get<endOfLevelFading>();
    dimmer.levelCompletedPanel = scene.completePanel;
    dimmer.retryPanel = scene.retryPanel;
}

}  // namespace zorbel
