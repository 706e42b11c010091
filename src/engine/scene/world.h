#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "engine/scene/overlay.h"
#include "engine/scene/random.h"
#include "engine/scene/routine.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace zorbel {

class Script;

/// Fills an empty world with the objects of one scene. The order in which it makes nodes is the scene's
/// order.
using SceneBuilder = std::function<void(World&)>;

/// Where a spawned object appears: a world position, a rotation in degrees and, optionally, a parent.
struct Placement {
    Vec3 position;
    float rotation = 0;
    Node* parent = nullptr;
};

/// The tree of objects, the scene they belong to, and what they all share.
class World {
public:
    World(const Platform& platform, std::uint64_t seed);
    /// Unloads the scene, then the objects that outlive scenes.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameTime time;
    InputState input;
    /// For everything that affects play.
    Random random;
    /// For particles, so that looks never change how a run plays.
    Random particleRandom;
    /// The real seconds for which the start-up splash shows.
    float splashSeconds = 0;

    const Platform& platform() const { return platform_; }
    RoutineRunner& routines() { return routines_; }
    bool splashFinished() const { return time.realNow() >= splashSeconds; }
    /// Asks the host to end the run after this frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // Scenes.

    void registerScene(std::string_view name, SceneBuilder builder);
    const std::string& sceneName() const { return sceneName_; }
    /// How many scenes have been loaded, a scene loaded again included.
    std::size_t scenesLoaded() const { return scenesLoaded_; }
    /// Has the scene replaced at the end of the frame. The first request made in a scene wins.
    void loadScene(std::string_view name);
    void cancelSceneLoad() { requestedScene_.reset(); }
    /// A scene is to replace this one at the end of the frame.
    bool sceneLoadRequested() const { return requestedScene_.has_value(); }

    // Objects.

    /// Adds a blank node at the top of the tree; for scene builders.
    Node& addNode(std::string_view name);
    /// Builds an object from a template, places it, and runs its create and enable hooks.
    Node& spawn(const Template& build, const Placement& placement = {});
    /// The same, at a point of the plane.
    Node& spawnAt(const Template& build, Vec2 position) { return spawn(build, {Vec3{position, 0}}); }
    /// The same, as the last child of `parent`, where the template puts it.
    Node& spawnUnder(const Template& build, Node& parent);

    /// The active nodes with a tag, in creation order, including those awaiting destruction.
    std::vector<Node*> findAll(std::string_view tag) const;
    /// The first of them, or null.
    Node* find(std::string_view tag) const;
    /// Destroys all of them.
    void destroyAll(std::string_view tag);
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    std::size_t nodeCount() const;

    /// Every component of kind T in the world, active or not. It walks the whole tree.
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> matches;
        for (const auto& root : roots_) {
            for (T* match : root->findAllBelow<T>()) matches.push_back(match);
        }
        return matches;
    }

    /// Visits the live components that list themselves as T, in the order in which they became live.
    template <class T, class Visit>
    void forEach(Visit visit) {
        const ListId id = listOf<T>();
        for (std::size_t i = 0; i < list(id).size(); ++i) {
            if (Component* component = list(id)[i]) visit(static_cast<T&>(*component));
        }
    }

    // The steps of a frame, for the engine.

    /// Runs start hooks until none is pending.
    void runStartHooks();
    void runFixedHooks();
    void runFrameHooks();
    void runOverlayHooks(Overlay& overlay);
    /// Carries out the requested destructions, then the requested scene load.
    void endFrame();

private:
    friend class Component;
    friend class Node;

    std::uint64_t nextSerial() { return ++lastSerial_; }
    std::vector<Component*>& list(ListId id);
    void setListed(ListId id, Component& component, bool listed);
    void setTagged(Node& node, bool tagged);

    Node& instantiate(const Template& build, Node& blank, const Placement* placement);
    /// Brings to life the components that were added after the first `alreadyWaiting`.
    void finishWiring(std::size_t alreadyWaiting);
    void start(Script& script);
    template <class Hook>
    void forEachScript(Hook hook);

    void destroyDoomed();
    void unload(bool keepPersistent);
    void release(Node& node);

    Platform platform_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::size_t scenesLoaded_ = 0;
    std::optional<std::string> requestedScene_;
    bool quitting_ = false;

    std::uint64_t lastSerial_ = 0;
    std::vector<std::unique_ptr<Node>> roots_;
    std::map<std::string, std::vector<Node*>, std::less<>> tagged_;
    /// A component that leaves a list leaves a null behind until the frame ends, so lists can be walked
    /// meanwhile.
    std::vector<std::vector<Component*>> lists_;
    std::vector<Ref<Script>> scripts_;
    std::vector<Ref<Component>> unwired_;
    std::vector<Ref<Node>> doomed_;
    RoutineRunner routines_;
};

}  // namespace zorbel
