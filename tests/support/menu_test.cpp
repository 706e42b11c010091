/*
 * Acts on the menu through the harness and reads back what it shows. Presses wait 0.4 seconds
 * afterwards, so that steps can follow one another, as in openLevels. Lookups give a placeholder
 * in brackets when nothing is found, so a failed comparison shows a readable value.
 */
#include "support/menu_test.h"

#include <stdexcept>

#include "engine/ui/scroll_view.h"
#include "platform/screen.h"

namespace zorbel {

void MenuTest::press(std::string_view name) {
    ASSERT_TRUE(shows(name)) << name;
    if (auto* view = nodeNamed(name).findAbove<ScrollView>()) {
        const UiRect& viewport = view->node().get<UiRect>();
        const float below = viewport.screenRect().center().y - play->item(name)->rect.center().y;
        const float range = view->content->screenRect().size.y - viewport.screenRect().size.y;
        // Aims to bring the item to the viewport's middle. With content 1000 high in a viewport of
        // 400, an item 150 below the middle lowers the value by 150 / 600 = 0.25. Content that
        // fits leaves no range to divide by.
        if (range > 0) view->setValue(view->value() - below / range);
    }
    play->tapItem(name);
    play->wait(0.4f);
}

void MenuTest::tapToStart() {
    const Vec2 middle = options.host.screen.size * 0.5f;
    play->waitUntil([&] { return play->pressable(middle); }, 3);
    play->tap(middle);
}

void MenuTest::pressBack() {
    play->pressBack();
    play->wait(0.4f);
}

void MenuTest::openLevels() {
    press("mainMenuModesBtn");
    press("ModesButton1");
}

std::string MenuTest::textOf(std::string_view name) {
    const std::optional<UiItem> item = play->item(name);
    return item ? item->text : "(hidden)";
}

std::string MenuTest::levelStarted() {
    const bool loaded = play->waitUntil([&] { return play->world().sceneName() == scenes::kLevel; }, 1.5f);
    return loaded ? game().theLevel : "(none)";
}

void reachLevel(singleton& state, int level) {
    for (int done = 1; done < level; ++done) state.doEndOfLevelArrangementsForLevels(levelKey(1, done));
    state.lastLevelPlayed = state.findLevel(levelKey(1, level));
}

}  // namespace zorbel
