#pragma once

#include "engine/physics/body.h"
#include "engine/ui/slider.h"
#include "support/level_test.h"

namespace zorbel {

/// A test of a level's objects.
class ObjectsTest : public LevelTest {
protected:
    /// Launches a level of the first mode.
    void launchNumber(int number) { launchLevel(levelKey(1, number)); }

    /// The scene's first component of a kind, shown or not.
    template <class T>
    T& the() {
        return *play->world().findComponents<T>().at(0);
    }

    std::vector<Node*> tagged(std::string_view tag) { return play->world().findAll(tag); }
    float progressShown() { return play->world().find(tags::kProgressBar)->get<Slider>().value(); }
    /// Plays on without drawing until a panel opens. True if that is because the level is completed.
    bool wins() { return playUntilPanel() && game().findLevel(game().theLevel)->levelCompleted; }
    /// The same, but true if the retry panel opens with that title.
    bool failsWith(std::string_view title) {
        return playUntilPanel() && play->waitUntil([&] { return shows(title); }, 1);
    }
};

}  // namespace zorbel
