#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace zorbel {

/// A solid contact that has just begun, as one of its two parties sees it.
struct Collision {
    /// The other party.
    Ref<Node> other;
    /// Where they touch, in world units.
    Vec2 point;
};

/// A component with behaviour. The engine calls its hooks while it is live, in scene order.
class Script : public Component {
public:
    /// Once, before its first frame, after every object of a new scene was created.
    virtual void onStart() {}
    /// After the scene was built and its create and enable hooks have run.
    virtual void onSceneLoaded() {}
    virtual void onFrame() {}
    /// Every 1/60 s of game time, before the physics step.
    virtual void onFixedStep() {}
    /// Once a frame, just before drawing, whether or not the frame is drawn.
    virtual void onOverlay(Overlay&) {}
    virtual void onCollision(const Collision&) {}
    /// A body entered or left a trigger; both their nodes hear of it.
    virtual void onTriggerEnter(Node& /*other*/) {}
    virtual void onTriggerExit(Node& /*other*/) {}
    /// The pointer went down on its node's collider, and no interface element took the press.
    virtual void onPress() {}
    /// A particle of its node's system hit a collider of `other`.
    virtual void onParticleHit(Node& /*other*/) {}

    /// Runs a routine up to its first wait. It ends when this node is deactivated or destroyed.
    void startRoutine(Routine routine) { world().routines().start(node(), std::move(routine)); }

protected:
    /// The game seconds this frame covers; 0 while the game is paused.
    float frameTime() const { return world().time.frameSeconds(); }
    /// The frame time in frames of 16 ms, the unit in which most rates are given.
    float referenceFrames() const { return frameTime() / GameTime::kReferenceFrame; }
    /// Game seconds since the run began.
    float now() const { return world().time.now(); }
    const InputState& input() const { return world().input; }
    Random& random() const { return world().random; }
    const Platform& platform() const { return world().platform(); }

    template <class... Args>
    void log(fmt::format_string<Args...> format, Args&&... args) const {
        platform().log->line(format, std::forward<Args>(args)...);
    }

private:
    friend class World;
    bool started_ = false;
};

/// Calls `hook` with each live script of a node.
template <class Hook>
void tellScripts(Node& node, Hook hook) {
    for (Script* script : node.findAll<Script>()) {
        if (script->live()) hook(*script);
    }
}

}  // namespace zorbel
