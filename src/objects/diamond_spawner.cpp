/*
 * Diamonds reach the level by two routes that share one factory method, which tags them. The
 * cluster, the belts and the timed diamonds go through the method that also counts them and
 * updates the progress bar, while the exact-position call skips both. The timed route is checked
 * each frame, and does nothing until spawning has been started.
 */
#include "objects/diamond_spawner.h"

#include "engine/physics/collider.h"
#include "flow/progress_bar.h"
#include "levels/level_state.h"
#include "objects/diamond_layout.h"
#include "objects/spinning_diamond.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// A timed diamond keeps this many of the Zorbel's radii away from its centre.
constexpr float kClearance = 3;

Rect playArea() {
    return {game().p1, game().p3 - game().p1};
}

}  // namespace

void diamondSpawner::startSpawning() {
    // The first timed diamond therefore waits its full interval from this call.
    timeOfMostRecentSpawn = now();
    iCanSpawn = true;
}

void diamondSpawner::spawnInitialDiamonds() {
    debugLog("SpawnDiamonds4");
    for (const Vec2& point : diamondCluster(playArea(), diamondRadius))
        spawnDiamondAtCoordinates(point, false);
}

void diamondSpawner::spawnTheDiamondBelt() {
    for (const Vec2& point :
         diamondBelts(playArea(), diamondRadius, level().nrOfBelts, level().cascadeBeltDiamonds))
        spawnDiamondAtCoordinates(point, true);
}

void diamondSpawner::spawnDiamondAtCoordinates(Vec2 spawnPoint, bool isScrolling) {
    Node& diamond = makeDiamond({spawnPoint, 0});
    if (isScrolling) diamond.name += kScrollSuffix;
    // Counted before the bar is updated, so that the bar can already see the new total.
    ++level().diamondsSpawnedThisLevel;
    myProgressSlider->get<progressBar>().progressUpdater(
        static_cast<float>(level().diamondsCollectedThisLevel), progress::kDiamond);
}

void diamondSpawner::spawn1DiamondAtExactPosition(Vec3 spawnPoint) {
    makeDiamond(spawnPoint);
}

Node& diamondSpawner::makeDiamond(Vec3 position) {
    Node& diamond = world().spawn(diamondPrefab, {position});
    diamond.setTag(tags::kDiamond);
    return diamond;
}

void diamondSpawner::onFrame() {
    const LvlVarHolder& lvl = level();
    if (!lvl.spawnDiamondXSecAfterCollectingTheOldOne || !iCanSpawn || lvl.thereIsAPanelOnTheScreen()) return;
    // The wait runs from the later of the two events: with a spawn at 10, a collection at 14 and
    // an interval of 3 seconds, the next diamond is due at 17.
    const float waited = now() - std::max(timeOfMostRecentSpawn, lvl.timeOfTheMostRecentDiamondCollection);
    // The search goes by tag, so a diamond from any route holds the timed one back.
    if (waited >= static_cast<float>(lvl.secondsBetweenSpawns) && !world().find(tags::kDiamond))
        spawn1DiamondInInnerRectangle();
}

void diamondSpawner::spawn1DiamondInInnerRectangle() {
    const Rect area = playArea();
    // The margin is taken off both sides: a width of 10 and a share of 0.1 leave 8 units to draw
    // from.
    const Vec2 margin = area.size * level().xSecDiamondSpawnerOffsetFromEdge;
    const Vec2 point{random().range(area.left() + margin.x, area.right() - margin.x),
                     random().range(area.bottom() + margin.y, area.top() - margin.y)};
    // The next frame draws another point.
    if (glm::distance(point, Vec2{zorbel->transform().position()}) <
        kClearance * zorbel->get<CircleCollider>().worldRadius())
        return;

    debugLog("SpawnDiamonds1");
    spawnDiamondAtCoordinates(point, false);
    // Reached only after a spawn; a rejected point leaves the old time, so the wait stays over.
    timeOfMostRecentSpawn = now();
    debugLog("I spawned a new diamond at time: {}", timeOfMostRecentSpawn);
}

}  // namespace zorbel
