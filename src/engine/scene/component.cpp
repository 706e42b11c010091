/*
 * Turns changes of a component's own flag and its node's activity into hook calls and membership
 * of the world's lists.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace zorbel {

ListId newListId() {
    static std::size_t last = 0;
    // Counts from 1, since 0 is ListId::None.
    return ListId{++last};
}

Transform& Component::transform() const {
    return node_->transform();
}

World& Component::world() const {
    return node_->world();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::refresh() {
    if (!wired_) return;
    if (!created_ && node_->activeInHierarchy()) {
        created_ = true;
        onCreate();
    }

    // Read only now: the create hook may have changed either flag.
    const bool live = enabled_ && node_->activeInHierarchy();
    if (live == live_) return;
    // Stored before the hooks run, so a refresh from inside one doesn't repeat it.
    live_ = live;
    world().setListed(list_, *this, live);
    live ? onEnable() : onDisable();
}

}  // namespace zorbel
