#include "menu/message_dialog.h"

#include "engine/animation/animator.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Canvas units between the dialog and the row or edge that it stands on.
constexpr float kGap = 24;

}  // namespace

void MessageDialog::setText(std::string message) {
    node().getBelow<Text>().text = std::move(message);
}

void MessageDialog::show(const UiRect& pressedRow) {
    UiRect& rect = node().get<UiRect>();
    const UiRect& viewport = pressedRow.node().findAbove<ScrollView>()->node().get<UiRect>();
    const Rect list = viewport.screenRect();
    const float pixelsPerUnit = viewport.toScreen().scale();
    const float room = (rect.height() + 2 * kGap) * pixelsPerUnit;

    // Above the row if it fits; the first rows send it to the far end of the list.
    const float rowTop = pressedRow.screenRect().top();
    const float base = rowTop + room <= list.top() ? rowTop : list.bottom();
    rect.setScreenPosition({list.center().x, base + room / 2});

    node().setActive(true);
    node().get<Animator>().restart();
}

void MessageDialog::onFrame() {
    if (input().pressed || node().get<Animator>().inState(states::kIdle)) node().setActive(false);
}

}  // namespace zorbel
