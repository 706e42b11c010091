/*
 * Rebuilds a panel's list whenever the panel is enabled, and hides the panel once its slide-out
 * has ended. Enabling removes the rows kept in rows_ and calls the subclass's buildRows(), which
 * adds new ones through addRow(). ListsAhead runs the same buildRows() on hidden panels
 * beforehand.
 */
#include "menu/list_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/menu_holder.h"
#include "state/singleton.h"

namespace zorbel {

void ListPanel::onEnable() {
    if (tapAnywhereButton) tapAnywhereButton->setActive(false);
    menu().thereIsAPanelOnTheScreen = true;

    showDiamonds();
    // The exchange leaves rows_ empty before buildRows() appends to it, so old and new rows never
    // mix.
    for (const Ref<Node>& row : std::exchange(rows_, {})) {
        row->setActive(false);
        row->destroy();
    }
    buildRows();
}

void ListPanel::onDisable() {
    if (!tapAnywhereButton) return;
    menu().thereIsAPanelOnTheScreen = false;
    tapAnywhereButton->setActive(true);
}

void ListPanel::showDiamonds() {
    diamondsTextBox->setNumber(game().diamonds);
}

void ListPanel::buildAhead() {
    // Building over existing rows would list them twice, and a visible panel has already built its
    // own in onEnable().
    if (rows_.empty() && !node().activeInHierarchy()) buildRows();
}

void ListsAhead::onFrame() {
    // The safe area is fitted, and the lists' widths known, after the first frames.
    constexpr int kFramesBeforeBuilding = 3;
    // Two frames pass idle; the third builds the last list, and later frames work towards the
    // front.
    if (++framesSeen_ < kFramesBeforeBuilding || lists.empty()) return;
    if (lists.back()) lists.back()->buildAhead();
    lists.pop_back();
}

Node& ListPanel::addRow(std::string_view name) {
    Node& row = world().spawnUnder(buttonTemplate, myScrollBar->view->content->node());
    row.name = name;
    rows_.emplace_back(row);
    return row;
}

Vec2 ListPanel::wideRowSize(float aspect) const {
    const float width = viewPort->width() * 0.9f;
    return {width, width * aspect};
}

void ListPanel::scrollToTop() {
    myScrollBar->setValue(1);
}

void ListPanel::scrollToTopOnce(bool& firstTime) {
    if (std::exchange(firstTime, false)) scrollToTop();
}

void HouseButton::slideOut() {
    game().playClick();
    panel->get<Animator>().setBool(kSlideOut, true);
    iStartedSlidingOut = true;
}

void HouseButton::onFrame() {
    if (iStartedSlidingOut) {
        // While the panel slides out this branch is taken, so the back key cannot start the slide
        // again.
        if (panel->get<Animator>().inState(states::kIdle)) panel->setActive(false);
    } else if (input().back) {
        if (std::ranges::none_of(panelsAbove, [](const Ref<Node>& above) { return above->active(); }))
            slideOut();
    }
}

void HouseButton::onOverlay(Overlay& overlay) {
    // A row pressed now would buy something unseen, or open a panel on top of one that is about to go.
    overlay.takesPresses |= iStartedSlidingOut;
}

}  // namespace zorbel
