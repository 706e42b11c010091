/*
 * Decides on each start of the panel whether to offer the daily gift, then watches the open panel
 * until it is taken or turned down. onStart() compares stored dates and starts the routine that
 * opens the panel; onFrame() handles refusal and hides the panel, and takeGiftBtnPressed() pays
 * out. The two share heTookIt, which separates a taken gift from a refused one.
 */
#include "menu/daily_gift.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "state/singleton.h"

namespace zorbel {

void giftPanel::onStart() {
    panelTitle->text = random().unit() <= 0.5f ? "welcome back!" : "it's a gift!";

    singleton& state = game();
    const DateTime today = platform().clock->now();
    const DateTime& last = state.dateOfLastGiftProcessing;
    const bool firstVisit = sameDay(state.firstDayWhenGamePlayed, kNeverSet);
    // After a gift on Monday, a second start on Monday offers none unless showGift is set, and one
    // on Tuesday does.
    const bool givingHimGiftNow =
        !firstVisit && (sameDay(last, kNeverSet) || !sameDay(last, today) || state.showGift);

    if (givingHimGiftNow) {
        // Stored when the gift is offered, not when it is taken, so a gift turned down is used up
        // for the day.
        state.dateOfLastGiftProcessing = today;
        state.Save();
        log("I'm giving him a gift on {}", dateAndTimeText(today));
        startRoutine(presentThePresent());
    }
    debugLog("The game was first played on this device on {}", longDayText(state.firstDayWhenGamePlayed));
    if (firstVisit) {
        // Setting both dates keeps later starts on this first day from offering a gift.
        state.firstDayWhenGamePlayed = state.dateOfLastGiftProcessing = today;
        state.Save();
        log("The game was first played on this device on {}", dateAndTimeText(today));
    }
}

Routine giftPanel::presentThePresent() {
    co_await seconds(1);
    if (privacyPanel->active()) co_await until([this] { return !privacyPanel->active(); });
    myGiftPanel->setActive(true);
}

void giftPanel::onFrame() {
    if (!myGiftPanel->active()) return;
    Animator& animator = myGiftPanel->get<Animator>();

    // The back key closes it as a tap outside does.
    const bool outside = input().held && !myGiftPanel->get<UiRect>().screenRect().contains(input().pointer);
    if (!heTookIt && (outside || input().back)) {
        animator.setBool(kCloseGift, true);
        game().Save();
        log("He rejected today's gift");
    }

    // A gift that was taken stays, closed, until its diamond has landed.
    const Animator& lastToEnd = heTookIt ? dailyDiamond->get<Animator>() : animator;
    if (lastToEnd.inState(states::kIdle)) myGiftPanel->setActive(false);
}

void giftPanel::takeGiftBtnPressed() {
    if (!world().splashFinished() || heTookIt) return;
    // Set before paying, so a second press cannot pay twice and onFrame() no longer reads a press
    // outside as a refusal.
    heTookIt = true;
    game().playClick();
    game().addDiamonds(dailyReward);
    game().Save();
    myGiftPanel->get<Animator>().setBool(kCloseGift, true);
    dailyDiamond->get<Animator>().setEnabled(true);
}

}  // namespace zorbel
