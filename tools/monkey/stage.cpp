/*
 * Looks up the parts of a loaded scene once, by name, and then answers questions from their
 * present state. The constructor does the search; the other methods read live nodes, so
 * WatchedGame builds a new Stage after each load.
 */
#include "monkey/stage.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {

Stage::Stage(World& world)
    : scene(world.sceneName()), camera(Camera::main(world).node()), zorbel(world.find(tags::kZorbel)) {
    // Only nodes with a UiRect are compared. If two share a name, the later one found wins; a name
    // that isn't found leaves its reference empty, and shows() then answers false.
    for (UiRect* rect : world.findComponents<UiRect>()) {
        Node& node = rect->node();
        if (node.name == "pausePanel") pausePanel = node;
        if (node.name == "retryPanel") retryPanel = node;
        if (node.name == "completePanel") completePanel = node;
        if (node.name == "slowBtn") slowButton = node;
        if (node.name == "garbageBtn") garbageButton = node;
    }
}

bool Stage::isLevel() const {
    return scene == scenes::kLevel;
}

bool Stage::covered() const {
    return shows(pausePanel) || shows(retryPanel) || shows(completePanel);
}

bool Stage::inFlight() const {
    return velocity() != Vec2{} && !covered();
}

bool Stage::awaitsATap() const {
    return !covered() && (isLevel() ? level().canClickOnZorbel : scene == scenes::kFirstIntro);
}

Vec2 Stage::position() const {
    return zorbel ? Vec2{zorbel->transform().position()} : Vec2{};
}

Vec2 Stage::velocity() const {
    const Body* body = zorbel ? zorbel->find<Body>() : nullptr;
    return body ? body->velocity : Vec2{};
}

bool shows(const Ref<Node>& panel) {
    return panel && panel->active();
}

Rect playArea() {
    return {game().p1, game().p3 - game().p1};
}

}  // namespace zorbel
