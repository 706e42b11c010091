/*
 * Takes a snapshot of the game after each frame and hands the brain an older one from a short
 * queue. Every snapshot has the scene, the screen and the interface items. The field, the rules
 * and the pace are added only in a level and in the second introduction, and diamonds, crystals
 * and the black hole only in a level.
 */
#include "body/eyes.h"

#include "body/briefing.h"
#include "engine/render/camera.h"
#include "harness/harness.h"
#include "levels/level_state.h"
#include "objects/black_hole.h"
#include "objects/object_manager.h"
#include "objects/spinning_diamond.h"
#include "play/fast_indicator.h"
#include "state/singleton.h"

namespace zorbel::bot {
namespace {

// Any scene not named here counts as the splash.
Place placeOf(std::string_view scene) {
    if (scene == scenes::kFirstIntro) return Place::FirstIntro;
    if (scene == scenes::kSecondIntro) return Place::SecondIntro;
    if (scene == scenes::kMainMenu) return Place::Menu;
    return scene == scenes::kLevel ? Place::Level : Place::Splash;
}

std::optional<Vec2> placeIfShown(const Node& node) {
    return node.activeInHierarchy() ? std::optional<Vec2>{node.transform().position()} : std::nullopt;
}

void seeLevelObjects(World& world, Sight& sight) {
    for (const Node* node : world.findAll(tags::kDiamond)) {
        const auto& diamond = node->get<spinningDiamond>();
        if (!diamond.isCollected())
            sight.diamonds.push_back({node->transform().position(), diamond.isScrolling()});
    }
    for (const std::string_view tag :
         {tags::kUpperHexagonMarker, tags::kLowerHexagonMarker, tags::kGateMarker}) {
        // All markers of one tag form a single outline, with its corners in the order in which
        // findAll gives them. A tag without markers adds no crystal.
        Crystal crystal{.isGate = tag == tags::kGateMarker};
        for (const Node* marker : world.findAll(tag))
            crystal.outline.emplace_back(marker->transform().position());
        if (!crystal.outline.empty()) sight.crystals.push_back(std::move(crystal));
    }
    sight.blackHole = placeIfShown(*LvlObjectManager::objManager->blackHole);
    sight.comfortZone = placeIfShown(*LvlObjectManager::objManager->comfort);
    sight.fastSign = nextBounceIsFast();
}

Sight see(Harness& harness, int frame) {
    World& world = harness.world();
    Sight sight{.frame = frame,
                .place = placeOf(world.sceneName()),
                .screenSize = world.platform().screen->size,
                .toScreen = Camera::main(world).toScreen(),
                .items = harness.ui()};
    if (const Node* zorbel = world.find(tags::kZorbel)) sight.zorbel = zorbel->transform().position();
    if (sight.place != Place::Level && sight.place != Place::SecondIntro) return sight;

    // From a corner and the one opposite: p1 at (-3, -5) and p3 at (3, 5) give a size of (6, 10).
    sight.area = {game().p1, game().p3 - game().p1};
    // The level's settings are asked for only in a level; the second introduction makes do with
    // the common rules.
    sight.rules = sight.place == Place::Level ? rulesOf(level(), sight.area) : commonRules();
    sight.pace = unitsPerSecond(game().speed);
    sight.mirrorStands = world.find(tags::kSegment) != nullptr;
    if (sight.place == Place::Level) seeLevelObjects(world, sight);
    return sight;
}

}  // namespace

const Sight* Eyes::look() {
    // With a lag of 2, the first two calls give null and the third gives frame 1. The fourth drops
    // frame 1 and gives frame 2, so the queue never keeps more than lag + 1 sights.
    sights_.push_back(see(harness_, ++frame_));
    if (std::ssize(sights_) > limits_.lag + 1) sights_.pop_front();
    return std::ssize(sights_) > limits_.lag ? &sights_.front() : nullptr;
}

}  // namespace zorbel::bot
