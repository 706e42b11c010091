/*
 * Keeps the tree of nodes and carries activity down it. A change first settles the flags of the
 * whole subtree, then refreshes its components, which run their own hooks. Adding and destroying
 * only queue work with the world, which holds the lists of unwired components and doomed nodes.
 */
#include "engine/scene/node.h"

#include <utility>

#include "engine/scene/world.h"

namespace zorbel {

Node::Node(World& world, Node* parent, std::string_view nodeName)
    : name(nodeName), world_(world), parent_(parent), serial_(world.nextSerial()) {
    if (!parent) return;
    transform_.parent_ = &parent->transform_;
    activeInHierarchy_ = parent->activeInHierarchy_;
}

Node& Node::addChild(std::string_view childName) {
    return *children_.emplace_back(new Node(world_, this, childName));
}

void Node::setTag(std::string_view tag) {
    // Leaves the list under the old tag before the tag changes; only nodes active in the hierarchy
    // are listed.
    if (activeInHierarchy_) world_.setTagged(*this, false);
    tag_ = tag;
    if (activeInHierarchy_) world_.setTagged(*this, true);
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Every flag is settled before the first hook runs, so hooks may freely show and hide things.
    propagateActive();
    refreshComponents();
}

void Node::destroy() {
    if (doomed_) return;
    doomed_ = true;
    world_.doomed_.emplace_back(this);
}

Component& Node::adopt(std::unique_ptr<Component> component) {
    component->node_ = this;
    // Drawn from the same counter as node serials, so ids rise in the order of adding.
    component->id_ = world_.nextSerial();
    world_.unwired_.emplace_back(component.get());
    return *components_.emplace_back(std::move(component));
}

void Node::propagateActive() {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this node only through this flag, so if it stays the same, theirs are
    // already right.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    world_.setTagged(*this, active);

    if (active) {
        for (const auto& component : components_) component->onReactivate();
    } else {
        // Ends the node's routines even if it is shown again before they are next looked at.
        ++deactivations_;
    }
    for (const auto& child : children_) child->propagateActive();
}

// Hooks may add components and children, so these two walk by index.

void Node::refreshComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshComponents();
}

void Node::runDestroyHooks() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // If the node has been made inactive by now, this runs the disable hook ahead of the
        // destroy hook.
        component.refresh();
        component.wired_ = false;  // whatever later hooks do to its node, it stays down
        // Cleared as it is read, so the destroy hook runs once, and only after a create hook.
        if (std::exchange(component.created_, false)) component.onDestroy();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->runDestroyHooks();
}

}  // namespace zorbel
