/*
 * Dresses the pause, retry and complete cards and binds their buttons to the components that act
 * on them. buildPanels puts one quit_btn on the fader first, and the three card builders then
 * share it for their ways out. The cards and LevelScene exchange references both ways: the
 * builders read nodes from the scene, and buildRetryPanel writes its buttons back for addUndoOffer
 * to use. wirePanels is a second pass that looks up what buildPanels and buildPlay have added, so
 * it has to follow both.
 */
#include "scenes/level/panels.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/analytics_tracker.h"
#include "engine/ui/slider.h"
#include "flow/complete_panel.h"
#include "flow/dimmer.h"
#include "flow/navigation.h"
#include "flow/pause_panel.h"
#include "flow/retry_panel.h"
#include "flow/rewards.h"
#include "flow/skip_button.h"
#include "play/screen_edges.h"
#include "scenes/level/level_scene.h"
#include "scenes/panel_looks.h"

namespace zorbel {
namespace {

constexpr Vec2 kOfferSize{504, theme::kTouchSize};
constexpr BoxStyle kDiamondOffer{.fill = Color::hex("#5A3FC4"),
                                 .fillBottom = Color::hex("#2E2182"),
                                 .cornerRadius = 100,
                                 .borderWidth = 2,
                                 .border = theme::kViolet,
                                 .glowWidth = 20,
                                 .glow = theme::kViolet.withAlpha(0.3f)};

/// Hangs an element below a card.
Node& hangBelow(Node& element) {
    // Half the offer's height is part of the offset because a centred rectangle reaches that far
    // up. What remains, kGap + 4, is the clearance above its top edge. Both offers go through here
    // and so share one place and one size.
    rectOf(element).place(align::kCenter, {0, -theme::kGap - kOfferSize.y / 2 - 4}, kOfferSize);
    return element;
}

/// A pill that trades in diamonds: an icon, a label, and an amount.
struct DiamondOffer {
    Button& button;
    Text& amount;
};

// The caption is fetched before the amount is added, while the label is the one Text put below the
// button so far. Adding the amount first would leave getBelow with two to choose from.
DiamondOffer addDiamondOffer(Node& parent, std::string_view name, std::string_view icon,
                             std::string_view label) {
    Button& button = addButton(parent, name, label, kDiamondOffer);
    Node& node = button.node();
    Text& caption = node.getBelow<Text>();
    caption.style.alignment = align::kLeft;
    caption.style.size = 30;
    // The right margin is the amount's offset plus its width, 80 + 70 = 150, so the label stops
    // where the number begins. On the left the icon ends at 58 + 66 / 2 = 91, which leaves 11
    // units before the label. Move one of these and the margins must follow.
    rectOf(caption).fill({.left = 102, .right = 150});
    rectOf(addImage(node, "icon", icon, theme::kInk)).place(align::kLeft, {58, 0}, {66, 44});

    Text& amount = addText(node, "amount", "", theme::kNumberText, theme::kGold);
    amount.style.alignment = align::kRight;
    rectOf(amount).dock(align::kRight, {-80, 0}, {70, 48});
    rectOf(addImage(node, "symbol", theme::kDiamond)).place(align::kRight, {-52, 0}, Vec2{40});
    return {button, amount};
}

// The handler sits on the button's own node, so the pause card and the retry card get a retry_btn
// apiece, unlike quit_btn, which is shared.
void bindRetry(Button& button) {
    button.bind(button.node().add<retry_btn>(), &retry_btn::retryBtnWasPressed);
}

void buildPausePanel(LevelScene& scene, quit_btn& exit) {
    const PauseCard card = addPauseCard(*scene.pausePanel);
    scene.pausePanel->add<Pause_Panel>();
    auto& resume = card.resume.node().add<keep_playing_btn>();
    resume.pausePanel = scene.pausePanel;
    card.resume.bind(resume, &keep_playing_btn::continueGame);
    bindRetry(card.retry);
    card.mainMenu.bind(exit, &quit_btn::goToMainMenu);
    card.quit.bind(exit, &quit_btn::exitTheGame);
}

// The offer is a node of its own around the button, so the Drop animation and the switching on and
// off act on the whole of it. buildVideoOffer has no such wrapper and hangs the button itself.
void buildSkipOffer(LevelScene& scene, RetryPanelOnEnable& panel, Node& footer) {
    Node& offer = hangBelow(addElement(footer, "skipLevelPanel"));
    offer.add<Animator>()
        .addState("Drop", 0.4f)
        .track(opacityOf(offer), {{0, 0}, {0.25f, 1}})
        .track(yOf(offer), {{0, -40}, {0.4f, 0, Ease::Back}});
    // Hidden from the start. The two holders of skipLevelPanel set below have the reference with
    // which to show it.
    offer.setActive(false);

    const auto [button, price] = addDiamondOffer(offer, "skipLvlvBtn", "skip_level", "Skip this level");
    auto& skip = button.node().add<skipLvlvBtn>();
    skip.myFader = scene.fader;
    skip.myCompletePanel = scene.completePanel;
    skip.myProgressBar = scene.progressSlider;
    skip.myDiamondsTextBox = scene.diamondsText;
    skip.myZORBELStoryTextBox = scene.missionText->node();
    button.bind(skip, &skipLvlvBtn::skipLvlBtnPressed);

    panel.skipLevelPrice = price;
    // The assignment runs from right to left: endOfLevelFading takes the offer first and the retry
    // panel then takes the same reference. get finds a component and does not add one, so
    // endOfLevelFading has to be on the fader before the panels are built.
    panel.skipLevelPanel = scene.fader.get<endOfLevelFading>().skipLevelPanel = offer;
}

void buildRetryPanel(LevelScene& scene, quit_btn& exit) {
    const RetryCard look = addRetryCard(*scene.retryPanel);
    bindRetry(look.retry);
    look.mainMenu.bind(exit, &quit_btn::goToMainMenu);

    auto& panel = scene.retryPanel->add<RetryPanelOnEnable>();
    // These three lines fill the panel and the scene at once. addUndoOffer reads the scene's
    // copies later, which is why buildPanels must run before wirePlay.
    panel.mainMenuBtn = scene.retryMainMenuBtn = look.mainMenu.node();
    panel.replayLast5Btn = scene.replayLast5Btn = look.undo.node();
    panel.retryBtn = scene.retryBtn = look.retry.node();
    panel.myFailText = look.card.title;
    panel.symbolForReplay5 = look.undoSymbol.node();
    panel.adVideoSymbol = look.undoSymbol.picture;
    panel.diamondPriceOfRedo5 = addText(look.undo.node(), "price", "");
    // These are the counter nodes and not their components, which addCounters adds only in
    // wirePlay.
    panel.CountingMirrors = scene.mirrorCounter;
    panel.CountingVertices = scene.vertexCounter;
    panel.completePanel = scene.completePanel;
    buildSkipOffer(scene, panel, look.card.footer);
}

// The button is placed by hangBelow after addDiamondOffer has filled it. The amount gets a
// rewardDiamondAmount on its own node, apart from the videoDiamond that handles the press.
void buildVideoOffer(LevelScene& scene, completePanel& panel, Node& footer) {
    const auto [button, reward] = addDiamondOffer(footer, "videoDiamond", "video_ad", "Free diamonds");
    Node& node = hangBelow(button.node());
    reward.node().add<rewardDiamondAmount>();
    auto& video = node.add<videoDiamond>();
    video.actuallyDoingTheReward = scene.rewardAdder;
    button.bind(video, &videoDiamond::videoDiamondWasPressed);

    auto& pulse = node.add<Animator>();
    // The scale begins and ends the 1.8 seconds at 1 and peaks at 1.035 halfway, so the loop
    // closes without a jump.
    pulse.addState("Pulse", 1.8f)
        .track(scaleOf(node), {{0, 1}, {0.9f, 1.035f, Ease::InOut}, {1.8f, 1, Ease::InOut}})
        .loop();
    panel.videoDiamond = node;
    panel.animat = pulse;
}

Node& addKeepPlayingButton(LevelScene& scene, const PanelCard& card) {
    Button& button = card.addOffer("keepPlayingThisLvlBtn", "Keep playing");
    auto& keepPlaying = button.node().add<keepPlayingThisLvl>();
    keepPlaying.progressBar = scene.progressSlider;
    keepPlaying.completePanelPanel = scene.completePanel;
    keepPlaying.myFader = scene.fader;
    keepPlaying.myTextObject = button.node().getBelow<Text>();
    button.bind(keepPlaying, &keepPlayingThisLvl::keepPlayinThisLvlBtnPressed);
    return button.node();
}

void buildCompletePanel(LevelScene& scene, quit_btn& exit) {
    const PanelCard card = addCompleteCard(*scene.completePanel, "");
    Button& mainMenu = card.addPlain("mainMenuBtn", "Main menu");
    mainMenu.bind(exit, &quit_btn::goToMainMenu);
    Node& keepPlaying = addKeepPlayingButton(scene, card);
    Button& next = card.addPrimary("nextLvlBtn", "Next level");
    // As with the skip offer, this relies on endOfLevelFading being on the fader already.
    next.bind(scene.fader.get<endOfLevelFading>(), &endOfLevelFading::endOfLevel2ndIntroscene);

    scene.completePanel->add<AnalyticsTracker>("levelCompleted");
    auto& panel = scene.completePanel->add<completePanel>();
    panel.mainMenuBtn = mainMenu.node();
    panel.keepPlayingThisLvlBtn = keepPlaying;
    panel.nextLvlBtn = next.node();
    panel.menuTitle = card.title;
    panel.neededSkinTB = card.note;
    panel.ZorbelStoryTextBox = scene.missionText->node();
    panel.screenEdges = scene.screenEdges;
    panel.myBlackHole = scene.blackHole;
    buildVideoOffer(scene, panel, card.footer);
}

}  // namespace

// quit_btn comes first because the card builders bind their buttons to it. Its zorbel field stays
// unset until wirePanels.
void buildPanels(LevelScene& scene) {
    auto& exit = scene.fader.add<quit_btn>();
    exit.fader = scene.fader;
    exit.myCompletePanel = scene.completePanel;

    buildPausePanel(scene, exit);
    buildRetryPanel(scene, exit);
    buildCompletePanel(scene, exit);
}

void wirePanels(LevelScene& scene) {
    // Takes the Body itself, so the Zorbel must have been given one by then.
    scene.fader.get<quit_btn>().zorbel = scene.zorbel.get<Body>();
    scene.completePanel->get<completePanel>().bigStopWatchDial = scene.bigStopWatchDial;
    // The screenEdges component is added by buildFrame, so the pause button cannot be bound before
    // buildPlay has run.
    scene.pauseButton->get<Button>().bind(scene.screenEdges.get<screenEdges>(), &screenEdges::pauseGame);
}

}  // namespace zorbel
