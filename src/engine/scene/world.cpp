/*
 * Owns the tree of nodes and drives its life cycle. New components wait in unwired_ until
 * finishWiring sorts them, lists the scripts among them and refreshes them; the hook runners then
 * walk scripts_ by index. Doomed nodes and a requested scene wait for endFrame, which also
 * squeezes out the nulls that removals leave in the shared lists.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/scene/script.h"

namespace zorbel {
namespace {

std::size_t countNodes(const std::vector<std::unique_ptr<Node>>& nodes) {
    std::size_t count = nodes.size();
    for (const auto& node : nodes) count += countNodes(node->children());
    return count;
}

}  // namespace

// The complemented seed gives particles a sequence of their own that still follows from the one
// seed.
World::World(const Platform& platform, std::uint64_t seed)
    : random(seed), particleRandom(~seed), platform_(platform) {}

World::~World() {
    unload(true);
    unload(false);
}

void World::registerScene(std::string_view name, SceneBuilder builder) {
    scenes_.insert_or_assign(std::string{name}, std::move(builder));
}

void World::loadScene(std::string_view name) {
    if (!scenes_.contains(name)) return platform_.log->line("There is no scene named \"{}\"", name);
    if (!requestedScene_) requestedScene_ = name;
}

Node& World::addNode(std::string_view name) {
    return *roots_.emplace_back(new Node(*this, nullptr, name));
}

Node& World::spawn(const Template& build, const Placement& placement) {
    return instantiate(build, placement.parent ? placement.parent->addChild("") : addNode(""), &placement);
}

Node& World::spawnUnder(const Template& build, Node& parent) {
    return instantiate(build, parent.addChild(""), nullptr);
}

Node& World::instantiate(const Template& build, Node& blank, const Placement* placement) {
    // A template may itself spawn, so only what was added past this mark is wired here. With 3
    // waiting outside, a nested spawn wires entries from index 3 on and leaves those 3 to the
    // outer call.
    const std::size_t alreadyWaiting = unwired_.size();
    build(blank);
    if (placement) {
        blank.transform().setPosition(placement->position);
        blank.transform().setRotation(placement->rotation);
    }
    finishWiring(alreadyWaiting);
    return blank;
}

void World::finishWiring(std::size_t alreadyWaiting) {
    std::vector<Component*> added;
    for (std::size_t i = alreadyWaiting; i < unwired_.size(); ++i) {
        if (unwired_[i]) added.push_back(unwired_[i].get());
    }
    // Cut back before any hook runs, since a hook that spawns comes through here again and must
    // not find these entries a second time.
    unwired_.resize(alreadyWaiting);
    // Nodes come alive in creation order, whatever order their components were added in; being
    // stable, the sort keeps the order within one node.
    std::ranges::stable_sort(added, {}, [](const Component* component) { return component->node().serial_; });

    // All scripts are listed before the first refresh, so those that a hook spawns line up behind
    // them.
    for (Component* component : added) {
        if (auto* script = dynamic_cast<Script*>(component)) scripts_.emplace_back(script);
    }
    for (Component* component : added) {
        component->wired_ = true;
        component->refresh();
    }
}

// Hands out a copy, so a caller's loop is not disturbed when tags change under it.
std::vector<Node*> World::findAll(std::string_view tag) const {
    const auto entry = tagged_.find(tag);
    return entry == tagged_.end() ? std::vector<Node*>{} : entry->second;
}

Node* World::find(std::string_view tag) const {
    const auto entry = tagged_.find(tag);
    return entry == tagged_.end() || entry->second.empty() ? nullptr : entry->second.front();
}

void World::destroyAll(std::string_view tag) {
    for (Node* node : findAll(tag)) node->destroy();
}

std::size_t World::nodeCount() const {
    return countNodes(roots_);
}

// Inserting by serial keeps creation order even when an old node is shown again. Removal looks
// under the current tag, which must therefore be the one it was added with.
void World::setTagged(Node& node, bool tagged) {
    if (node.tag().empty()) return;
    std::vector<Node*>& nodes = tagged_[node.tag()];
    if (tagged) {
        nodes.insert(std::ranges::lower_bound(nodes, node.serial_, {}, &Node::serial_), &node);
    } else {
        std::erase(nodes, &node);
    }
}

// Growing lists_ may move every list, so a returned reference must not be kept across a call that
// could list another kind.
std::vector<Component*>& World::list(ListId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= lists_.size()) lists_.resize(index + 1);
    return lists_[index];
}

void World::setListed(ListId id, Component& component, bool listed) {
    if (id == ListId::None) return;
    if (listed) {
        list(id).push_back(&component);
    } else {
        *std::ranges::find(list(id), &component) = nullptr;
    }
}

template <class Hook>
void World::forEachScript(Hook hook) {
    // By index, since hooks spawn objects; those take their turn in the same pass.
    for (std::size_t i = 0; i < scripts_.size(); ++i) {
        Script* script = scripts_[i].get();
        if (script && script->live()) hook(*script);
    }
}

void World::start(Script& script) {
    // The flag is set before the hook runs, so a start reached from within it does not repeat it.
    if (!std::exchange(script.started_, true)) script.onStart();
}

void World::runStartHooks() {
    // Another pass follows each one that started something: if the fifth script's start enables
    // the second, the next pass starts that one, and a last pass finds nothing and ends the loop.
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        if (!unwired_.empty()) finishWiring(0);
        forEachScript([&](Script& script) {
            anyStarted |= !script.started_;
            start(script);
        });
    }
}

void World::runFixedHooks() {
    forEachScript([](Script& script) {
        if (script.started_) script.onFixedStep();
    });
}

void World::runFrameHooks() {
    forEachScript([this](Script& script) {
        start(script);
        // Asked again because onStart may have switched the script off.
        if (script.live()) script.onFrame();
    });
}

void World::runOverlayHooks(Overlay& overlay) {
    forEachScript([&](Script& script) { script.onOverlay(overlay); });
}

void World::endFrame() {
    destroyDoomed();
    if (requestedScene_) {
        unload(true);
        // Cleared only after the unloading, so a load requested by a leaving script is ignored,
        // while one requested by the new scene waits for the next endFrame.
        sceneName_ = *std::exchange(requestedScene_, std::nullopt);
        ++scenesLoaded_;
        scenes_.at(sceneName_)(*this);
        finishWiring(0);
        forEachScript([](Script& script) { script.onSceneLoaded(); });
    }
    std::erase_if(scripts_, [](const Ref<Script>& script) { return !script; });
    for (std::vector<Component*>& components : lists_) std::erase(components, nullptr);
}

void World::destroyDoomed() {
    // Hooks may doom more nodes, which go in the same sweep.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        Node* node = doomed_[i].get();
        // It may already have gone with an ancestor.
        if (!node) continue;
        node->setActive(false);
        node->runDestroyHooks();
        release(*node);
    }
    doomed_.clear();
}

void World::unload(bool keepPersistent) {
    const auto forEachLeaving = [&](auto visit) {
        // By index: what the hooks create dies with the scene too.
        for (std::size_t i = 0; i < roots_.size(); ++i) {
            if (!keepPersistent || !roots_[i]->persistent_) visit(*roots_[i]);
        }
    };

    // Every disable hook runs while the whole scene is still valid.
    forEachLeaving([](Node& root) { root.setActive(false); });
    // Deactivates again, because a hook of the first pass may have created a root or shown one
    // again.
    forEachLeaving([](Node& root) {
        root.setActive(false);
        root.runDestroyHooks();
    });

    // Collected first, since release erases from roots_ and would shift the indices of a walk.
    std::vector<Node*> leaving;
    forEachLeaving([&](Node& root) { leaving.push_back(&root); });
    for (Node* root : leaving) release(*root);
}

void World::release(Node& node) {
    node.setActive(false);  // a hook may have shown it again, which would leave its tags behind
    std::erase_if(node.parent_ ? node.parent_->children_ : roots_,
                  [&](const std::unique_ptr<Node>& sibling) { return sibling.get() == &node; });
}

}  // namespace zorbel
