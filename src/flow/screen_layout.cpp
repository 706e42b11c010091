#include "flow/screen_layout.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "flow/layout_bands.h"
#include "platform/screen.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// What the progress bar and the play area leave free of the canvas's width, in percent.
constexpr float kSideMargins = 5.5f;
/// The masks' width as a multiple of the canvas's.
constexpr float kMaskWidth = 1.3f;
constexpr float kLoweredPanelY = -30;

/// Sizes a panel, and hangs its top edge `offsetFromPrevious` above its anchor.
void positionThisPanel(UiRect& thisPanel, float offsetFromPrevious, Vec2 size) {
    thisPanel.setSize(size);
    thisPanel.anchoredPosition.y = offsetFromPrevious - size.y / 2;
}

}  // namespace

void ScreenLayoutMgr::onStart() {
    Screen& screen = *platform().screen;
    screen.fullScreen = true;
    const LayoutBands bands = layOutBands(screen, myWholeCanvas->height());
    logSafeArea(bands);
    placeBands(bands);
    writeCorners();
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
    const float width = myWholeCanvas->width();
    const float inset = width - width * kSideMargins / 100;
    positionThisPanel(*safeAreaPanel, -bands.unsafeTop, {bands.safeWidth, bands.safeHeight});

    // The banner panel keeps its height, and its middle marks the end of the banner's reserve.
    const float halfBanner = bannerPanel->height() / 2;
    positionThisPanel(*bannerPanel, halfBanner - bands.banner, {width, bannerPanel->height()});

    positionThisPanel(*scorePanel, halfBanner, {width, bands.score});
    positionThisPanel(*progressPanel, 0, {inset, bands.progress});
    positionThisPanel(*maskPanelUp, halfBanner, {width * kMaskWidth, bands.score + bands.progress});
    positionThisPanel(*playPanel, 0, {inset, bands.play});
    positionThisPanel(*bottomPanel, 0, {width, bands.bottom});
    positionThisPanel(*bottomEmptyPanel, 0, {width, bands.emptyStrip});
    debugLog("screenLayoutManager: heightOfBottomEmptyPanel={}, e={}", bands.emptyStrip,
             bands.emptyStripPercent);
    positionThisPanel(*maskPanelDown, 0, {width * kMaskWidth, bands.bottom + bands.emptyStrip});
    positionThisPanel(*finalScoreBoardPanel, 5 - bands.progress,
                      {width, bands.progress + bands.play + bands.bottom + bands.emptyStrip});

    if (bands.lowersPanels)
        myRetryPanel->anchoredPosition.y = myCompletePanel->anchoredPosition.y = kLoweredPanelY;
}

void ScreenLayoutMgr::writeCorners() {
    const Camera& camera = Camera::main(world());
    const std::array<Vec2, 4> corners = playPanel->screenCorners();
    game().p1 = {camera.screenToWorld(corners[0]), 0};
    game().p2 = {camera.screenToWorld(corners[1]), 0};
    game().p3 = {camera.screenToWorld(corners[2]), 0};
    game().p4 = {camera.screenToWorld(corners[3]), 0};
}

void ScreenLayoutMgr::drawScreenEdges() {
    const singleton& state = game();
    const std::vector<Vec2> outline{state.p1, state.p2, state.p3, state.p4, state.p1};
    for (const Ref<Node>& edge : {myScreenEdgeObject, myParticleCatcherObject}) {
        if (auto* collider = edge->find<EdgeCollider>()) collider->points = outline;
    }
}

}  // namespace zorbel
