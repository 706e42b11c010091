#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// The switchboard of the level's objects: it shows those that the level has, sets them going at the launch,
/// and keeps the symbol of the bottom panel.
class LvlObjectManager final : public Script {
public:
    /// Empty outside the level scene.
    static inline Ref<LvlObjectManager> objManager;

    // The bottom panel. The symbol is an image, with the time and the counts among its descendants.
    Ref<Node> bottomPanel, bottomPanelSymbol, bigStopWatchDial;
    Ref<Node> mySlowButton, myGarbageButton;
    Ref<Node> stopWatch, mirrorCounter, vertexCounter;

    // Objects and hazards.
    Ref<Node> DiamondSpawner, RandomFastMirror, rippleManager;
    Ref<Node> hexagonUp, hexagonDown, gate;
    Ref<Node> comfort, explodingPlanet, blackHole;
    /// Its edge collider keeps the Zorbel's particles inside the frame.
    Ref<Node> particle_catcher;

    // Tutorial overlays.
    Ref<Node> firstLevelInstructions, consumeVerticesInstructions, mirrorBetweenRipplesInstructions;

    // Backdrops.
    Ref<Node> asteroidBelt, randomStars, asteroidStormOblique, asteroidZoomColor, asteroidZoomWhite, nebula;

    /// Starts the stopwatch, the diamonds, the comfort zone and the black hole's pull; once, at the launch.
    void startWhatNeedsToBeStarted();
    /// Shows the level's backdrop. Calling it again changes nothing.
    void doTheBackgdoundsEnabling();
    /// Dims the symbol, its dial and its texts while a panel covers the level, and restores them.
    void dimSymbolAndTextInTheBottomPanel() { setSymbolDimmed(true); }
    void unDimSymbolAndTextInTheBottomPanel() { setSymbolDimmed(false); }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void sizeTheBottomPanel();
    void setUpTheSymbol();
    void setSymbolDimmed(bool dimmed);
    void explodePlanet();
    Routine shakeTheCamera();
    Routine enableBlackHolePull();
    Routine startTheAsteroidBelt();

    bool iStartedExplodePlanet = false;
};

}  // namespace zorbel
