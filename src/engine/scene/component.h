#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/scene/ref.h"

namespace zorbel {

class Node;
class Transform;
class World;

/// Names one of the world's lists of live components; see World::forEach.
enum class ListId : std::size_t { None };

ListId newListId();

/// The list that holds the live components of kind T.
template <class T>
ListId listOf() {
    static const ListId id = newListId();
    return id;
}

/// One aspect of a node: a look, a collider, a behaviour. Added with Node::add.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    Transform& transform() const;
    World& world() const;
    /// Unique in the run, and rising in the order in which components were added.
    std::uint64_t id() const { return id_; }

    bool enabled() const { return enabled_; }
    /// Switches the component alone on or off; its enable or disable hook runs at once.
    void setEnabled(bool enabled);
    /// It is enabled, and its node is active in the hierarchy.
    bool live() const { return live_; }

protected:
    /// While it is live, the component stands in the given list.
    explicit Component(ListId list = ListId::None) : list_(list) {}

    /// Once, when its node is first active, after the scene or template has been wired.
    virtual void onCreate() {}
    /// Each time its node comes back from being inactive, enabled or not, before any enable hook.
    virtual void onReactivate() {}
    /// Each time it becomes live.
    virtual void onEnable() {}
    /// Each time it stops being live, also when its node is destroyed or its scene unloaded.
    virtual void onDisable() {}
    /// Once, before it is removed, if it was ever created.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class World;

    /// Runs the hooks that a change to its flags, or to its node's, calls for.
    void refresh();

    Node* node_ = nullptr;
    std::uint64_t id_ = 0;
    ListId list_;
    bool enabled_ = true;
    /// The scene or template that adds it is complete.
    bool wired_ = false;
    bool created_ = false;
    bool live_ = false;
};

}  // namespace zorbel
