#include "menu/message_dialog.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "platform/screen.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// The dialog's two places, as fractions of its panel's height.
constexpr float kUpperPlace = 0.7f;
constexpr float kLowerPlace = 0.25f;

}  // namespace

void MessageDialog::show(std::string message, const UiRect& pressedRow) {
    node().getBelow<Text>().text = std::move(message);

    const bool rowIsLow = pressedRow.screenRect().center().y < platform().screen->safeArea.center().y;
    UiRect& rect = node().get<UiRect>();
    rect.anchorMin.y = rect.anchorMax.y = rowIsLow ? kUpperPlace : kLowerPlace;

    node().setActive(true);
    node().get<Animator>().restart();
}

void MessageDialog::onFrame() {
    if (node().get<Animator>().inState(states::kIdle)) dismiss();
}

}  // namespace zorbel
