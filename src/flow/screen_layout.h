#pragma once

#include "engine/scene/script.h"
#include "platform/color.h"

namespace zorbel {

class UiRect;
struct LayoutBands;

/// Divides the level's screen into its bands when the scene starts, and writes the play area's corners into
/// the game state. It must start before anything that reads them.
class ScreenLayoutMgr final : public Script {
public:
    Ref<UiRect> myWholeCanvas;
    /// These hang from the top of the canvas, and from the top of the safe area.
    Ref<UiRect> safeAreaPanel, bannerPanel;
    /// Each hangs from the bottom of the one before it, the first from the banner panel's.
    Ref<UiRect> scorePanel, progressPanel, playPanel, bottomPanel, bottomEmptyPanel;
    /// These hang from the bottom of the banner panel, and of the play panel.
    Ref<UiRect> maskPanelUp, maskPanelDown;
    /// Everything below the score band, from whose bottom it hangs.
    Ref<UiRect> finalScoreBoardPanel;
    Ref<UiRect> myRetryPanel, myCompletePanel;
    /// Their edge colliders are laid around the play area.
    Ref<Node> myScreenEdgeObject, myParticleCatcherObject;

    // For looking into a layout that goes wrong on some device.

    /// The display's true density in dots per inch, as a phone measures it; elsewhere the screen's.
    float GetDPI() const;
    /// Logs a rectangle's corners, in its own units.
    void DisplayLocalCorners(const UiRect& rt) const;
    /// Adds a line like the play frame's, just beneath it, in world units.
    Node& DrawLine(Vec2 start, Vec2 end, Color myColor, float wid);

private:
    void onStart() override;

    void logSafeArea(const LayoutBands& bands) const;
    void placeBands(const LayoutBands& bands);
    /// Sizes a panel, and hangs its top edge `offsetFromPrevious` above its anchor. `sideMargins` is what it
    /// leaves free of the canvas's width, in percent; a panel with "mask" in its name overhangs it instead.
    void positionThisPanel(UiRect& thisPanel, float offsetFromPrevious, float sideMargins,
                           float screenHeight);
    /// In world units. The corners count clockwise from the bottom-left one, 0.
    Vec2 DisplayWorldCorners(const UiRect& rt, std::size_t corner) const;
    void drawScreenEdges();
};

}  // namespace zorbel
