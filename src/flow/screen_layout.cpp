/*
 * Lays the screen's bands out once, when the scene starts. `layOutBands` works out the heights,
 * `placeBands` gives them to the panels, and only then are the play panel's corners converted to
 * world units and stored in the game state. In a level scene those corners also become the outline
 * of two edge colliders. The remaining public methods are aids for inspecting a layout, and
 * `onStart` does not use them.
 */
#include "flow/screen_layout.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/ui/ui_rect.h"
#include "flow/layout_bands.h"
#include "platform/phone_bridge.h"
#include "platform/screen.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// What the progress bar and the play area leave free of the canvas's width, in percent.
constexpr float kSideMargins = 5.5f;
/// The masks' width as a multiple of the canvas's.
constexpr float kMaskWidth = 1.3f;
constexpr float kLoweredPanelY = -30;
constexpr int kDrawnLineOrder = -10;

}  // namespace

void ScreenLayoutMgr::onStart() {
    Screen& screen = *platform().screen;
    screen.fullScreen = true;
    const LayoutBands bands = layOutBands(screen, myWholeCanvas->height());
    logSafeArea(bands);
    placeBands(bands);
    // Must follow `placeBands`, since the corners are read from the panel as it now lies. `p1` is
    // the bottom left, `p2` the top left, `p3` the top right and `p4` the bottom right.
    game().p1 = {DisplayWorldCorners(*playPanel, 0), 0};
    game().p2 = {DisplayWorldCorners(*playPanel, 1), 0};
    game().p3 = {DisplayWorldCorners(*playPanel, 2), 0};
    game().p4 = {DisplayWorldCorners(*playPanel, 3), 0};
    if (scenes::isLevel(world().sceneName())) drawScreenEdges();
}

void ScreenLayoutMgr::logSafeArea(const LayoutBands& bands) const {
    const Vec2 size = platform().screen->size;
    const Rect& safe = platform().screen->safeArea;
    debugLog("screenLayoutManager: The safe area is: {}, {}, {} x {}", safe.left(), safe.bottom(),
             safe.size.x, safe.size.y);
    debugLog("screenLayoutManager: The screen is: {} x {}", size.x, size.y);
    debugLog("screenLayoutManager: The center of the safe area is: ({}, {})", safe.center().x,
             safe.center().y);
    debugLog("screenLayoutManager: The top of the safe area is: {}", safe.top());
    debugLog("screenLayoutManager: The bottom of the safe area is: {}", safe.bottom());
    debugLog("screenLayoutManager: The right of the safe area is: {}", safe.right());
    debugLog("screenLayoutManager: The left of the safe area is: {}", safe.left());
    debugLog("{}", std::string(81, '-'));

    // Compares sizes only; the position of the safe area plays no part.
    const bool safeAreaIsNotWholeScreen = safe.size != size;
    debugLog(
        "screenLayoutManager: the safe are is {} the screen.height={}, screen.width={}, "
        "safeAreaHeight={}, safeAreaWidth={}",
        safeAreaIsNotWholeScreen ? "different than" : "the same as", size.y, size.x, safe.size.y,
        safe.size.x);
    if (!safeAreaIsNotWholeScreen) return;
    debugLog("screenLayoutManager: Safe Area is not the whole screen");
    debugLog("screenLayoutManager: ThereIsNotSafeOnBottom = {}",
             trueOrFalse(bands.thereIsNotSafeAreaOnBottom));
    debugLog("screenLayoutManager: ThereIsNotchOnTop = {}", trueOrFalse(bands.thereIsNotchOnTop));
}

void ScreenLayoutMgr::placeBands(const LayoutBands& bands) {
    // The share of the canvas's width outside the safe area. With a canvas 1000 wide and a safe
    // width of 900 it is 10 percent, which `positionThisPanel` turns back into a width of 900.
    const float unsafePercent = 100 * (1 - bands.safeWidth / myWholeCanvas->width());
    positionThisPanel(*safeAreaPanel, -bands.unsafeTop, unsafePercent, bands.safeHeight);

    // The banner panel keeps its height, and its middle marks the end of the banner's reserve.
    const float halfBanner = bannerPanel->height() / 2;
    // With a panel 100 high and a reserve of 120, the offset is 50 - 120 = -70.
    // `positionThisPanel` takes off another 50, so the middle comes to lie at -120, exactly the
    // reserve.
    const float bannerYOffset = halfBanner - bands.banner;
    positionThisPanel(*bannerPanel, bannerYOffset, 0, bannerPanel->height());

    // The score band is anchored to the banner panel's bottom, which lies half a banner below the
    // end of the reserve. Raising it by that half makes it start where the reserve ends; the upper
    // mask below needs the same shift.
    positionThisPanel(*scorePanel, halfBanner, 0, bands.score);
    positionThisPanel(*progressPanel, 0, kSideMargins, bands.progress);
    positionThisPanel(*maskPanelUp, halfBanner, 0, bands.score + bands.progress);
    positionThisPanel(*playPanel, 0, kSideMargins, bands.play);
    positionThisPanel(*bottomPanel, 0, 0, bands.bottom);
    positionThisPanel(*bottomEmptyPanel, 0, 0, bands.emptyStrip);
    debugLog("screenLayoutManager: heightOfBottomEmptyPanel={}, e={}", bands.emptyStrip,
             bands.emptyStripPercent);
    // Hangs from the play panel like the bottom band, and covers that band and the empty strip
    // beneath it.
    positionThisPanel(*maskPanelDown, 0, 0, bands.bottom + bands.emptyStrip);
    positionThisPanel(*finalScoreBoardPanel, 5 - bands.progress, 0,
                      bands.progress + bands.play + bands.bottom + bands.emptyStrip);

    if (bands.lowersPanels)
        myRetryPanel->anchoredPosition.y = myCompletePanel->anchoredPosition.y = kLoweredPanelY;
}

void ScreenLayoutMgr::positionThisPanel(UiRect& thisPanel, float offsetFromPrevious, float sideMargins,
                                        float screenHeight) {
    const float width = myWholeCanvas->width();
    // The node's name decides, and the search is case-sensitive, so renaming a mask's node changes
    // its width.
    const bool isMask = thisPanel.node().name.find("mask") != std::string::npos;
    // On a canvas 1000 wide, a side margin of 5.5 leaves 945, while a mask gets 1300 and ignores
    // `sideMargins`.
    thisPanel.setSize({isMask ? width * kMaskWidth : width - width * sideMargins / 100, screenHeight});
    // The position is that of the panel's middle, hence the half height: an offset of -20 and a
    // height of 200 give -120, with the top edge at -20.
    thisPanel.anchoredPosition.y = offsetFromPrevious - screenHeight / 2;
}

// The result depends on the main camera as it stands at the call; a later change of the camera
// does not update corners already stored.
Vec2 ScreenLayoutMgr::DisplayWorldCorners(const UiRect& rt, std::size_t corner) const {
    return Camera::main(world()).screenToWorld(rt.screenCorners()[corner]);
}

void ScreenLayoutMgr::drawScreenEdges() {
    const singleton& state = game();
    // `p1` comes again at the end to close the outline along the bottom, from `p4` back to the
    // first corner. Both nodes must carry an edge collider.
    for (const Ref<Node>& edge : {myScreenEdgeObject, myParticleCatcherObject})
        edge->get<EdgeCollider>().points = {state.p1, state.p2, state.p3, state.p4, state.p1};
}

float ScreenLayoutMgr::GetDPI() const {
    // Without a phone bridge there are no Android objects to ask.
    if (!platform().phone) return platform().screen->dpi;
    PhoneBridge& bridge = *platform().phone;
    const auto activity = bridge.staticObject(bridge.playerClass(), "currentActivity");
    const auto display = bridge.call(bridge.call(activity, "getWindowManager", {}), "getDefaultDisplay", {});
    const auto metrics = bridge.construct("android.util.DisplayMetrics");
    // Android fills in the object it is handed, so this call must come before the two fields are
    // read.
    bridge.call(display, "getMetrics", {metrics});
    // The two axes may differ slightly: 420 and 424 give 422.
    return (bridge.floatField(metrics, "xdpi") + bridge.floatField(metrics, "ydpi")) / 2;
}

void ScreenLayoutMgr::DisplayLocalCorners(const UiRect& rt) const {
    const Rect local = rt.localRect();
    log("Local Corners");
    log("World Corner Bottom Left : ({:.1f}, {:.1f})", local.left(), local.bottom());
    log("World Corner Top Left : ({:.1f}, {:.1f})", local.left(), local.top());
    log("World Corner Top Right : ({:.1f}, {:.1f})", local.right(), local.top());
    log("World Corner Bottom Right : ({:.1f}, {:.1f})", local.right(), local.bottom());
}

Node& ScreenLayoutMgr::DrawLine(Vec2 start, Vec2 end, Color myColor, float wid) {
    // Captures the arguments by reference, so it may only run before `DrawLine` returns.
    const auto build = [&](Node& node) {
        auto& line = node.add<Line>();
        // Borrows the picture of the screen edge's own line, so that node must carry a `Line`.
        line.picture = myScreenEdgeObject->get<Line>().picture;
        line.points = {start, end};
        line.gradient = myColor;
        line.setWidth(wid);
        line.layer = layers::kPlayFrame;
        line.order = kDrawnLineOrder;
    };
    return world().spawnAt(build, start);
}

}  // namespace zorbel
