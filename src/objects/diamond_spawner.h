#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Puts diamonds into the level: one at a time, as a cluster, in belts, or where it is told.
class diamondSpawner final : public Script {
public:
    /// A trigger circle, an audio source, an animator and a spinningDiamond.
    Template diamondPrefab;
    /// The radius of that circle, in world units; it spaces the cluster and the belts.
    float diamondRadius = 0;
    Ref<Node> zorbel;
    /// Carries the progress bar.
    Ref<Node> myProgressSlider;

    /// Lets the timed diamonds come, from now on.
    void startSpawning();
    /// Lays out a rhombus of four below the centre.
    void spawnInitialDiamonds();
    /// Lays out the level's scrolling belts.
    void spawnTheDiamondBelt();
    /// Makes a diamond that counts as spawned, and has the progress bar redrawn.
    void spawnDiamondAtCoordinates(Vec2 spawnPoint, bool isScrolling);
    /// Makes a diamond that stands still and does not count as spawned: the gate's.
    void spawn1DiamondAtExactPosition(Vec3 spawnPoint);

private:
    void onFrame() override;
    Node& makeDiamond(Vec3 position);
    void spawn1DiamondInInnerRectangle();

    float timeOfMostRecentSpawn = 0;
    bool iCanSpawn = false;
};

}  // namespace zorbel
