#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace zorbel {

/// Builds an object on the blank node it is given: its name, tag, components and children.
using Template = std::function<void(Node&)>;

/// An object of the scene: a place in the tree that carries components.
class Node final : public Tracked {
public:
    std::string name;
    /// Multiplies the opacity of everything drawn for this node and its descendants.
    float opacity = 1;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Tells nodes apart over the whole run: no two, even of different scenes, share one.
    std::uint64_t serial() const { return serial_; }
    /// Null at the top of the tree.
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& child(std::size_t index) const { return *children_.at(index); }
    /// Adds a blank child after the others.
    Node& addChild(std::string_view childName);

    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);

    /// Its own flag, whatever its ancestors' are.
    bool active() const { return active_; }
    /// It and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides it with its descendants. Their enable or disable hooks run at once.
    void setActive(bool active);
    /// The product of its own and its ancestors' opacities.
    float worldOpacity() const { return parent_ ? opacity * parent_->worldOpacity() : opacity; }

    /// Has it removed, with its descendants, at the end of the frame. Until then it is still found.
    void destroy();
    /// It, or an ancestor, will be removed at the end of the frame.
    bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }
    /// Lets a node at the top of the tree outlive scene loads.
    void keepAcrossScenes() { persistent_ = true; }

    /// Adds a component. Its hooks wait until the scene or template under construction is complete.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Its first component of kind T, or null.
    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Its first component of kind T, which must exist.
    template <class T>
    T& get() const {
        return required(find<T>());
    }

    /// All its components of kind T, in order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }

    /// The components of kind T on it and below it, active or not, in tree order.
    template <class T>
    std::vector<T*> findAllBelow() const {
        std::vector<T*> matches = findAll<T>();
        for (const auto& child : children_) {
            for (T* match : child->findAllBelow<T>()) matches.push_back(match);
        }
        return matches;
    }

    /// The first component of kind T on it or below it, active or not; null if there is none.
    template <class T>
    T* findBelow() const {
        T* match = find<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->findBelow<T>();
        return match;
    }

    /// The same, where one must exist.
    template <class T>
    T& getBelow() const {
        return required(findBelow<T>());
    }

    /// The first component of kind T on it or on an ancestor, or null.
    template <class T>
    T* findAbove() const {
        T* match = find<T>();
        return match || !parent_ ? match : parent_->findAbove<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Counts its deactivations; a routine ends when this changes.
    unsigned deactivations() const { return deactivations_; }

private:
    friend class World;

    Node(World& world, Node* parent, std::string_view nodeName);

    template <class T>
    static T& required(T* component) {
        if (!component) failEmptyRef(typeid(T).name());
        return *component;
    }

    Component& adopt(std::unique_ptr<Component> component);
    void propagateActive();
    void refreshComponents();
    void runDestroyHooks();

    World& world_;
    Node* parent_;
    /// Rises in the order in which nodes were made, which is the scene's order.
    std::uint64_t serial_;
    Transform transform_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    bool persistent_ = false;
    unsigned deactivations_ = 0;
};

}  // namespace zorbel
