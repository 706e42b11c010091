#pragma once

#include "engine/scene/script.h"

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

private:
    void onStart() override;

    void logSafeArea(const LayoutBands& bands) const;
    void placeBands(const LayoutBands& bands);
    void writeCorners();
    void drawScreenEdges();
};

}  // namespace zorbel
