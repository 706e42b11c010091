/*
 * Sells the completion of a level for diamonds. A press is ignored, refused with a sound and an
 * explanation, or starts the routine that pays and fills the progress bar. The routine leaves the
 * completion itself to the bar, waits for it, then sets up the complete panel, saves and starts
 * the dimmer.
 */
#include "flow/skip_button.h"

#include "audio/sound_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/complete_panel.h"
#include "flow/dimmer.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {

void skipLvlvBtn::skipLvlBtnPressed() {
    if (level().skipLevelButtonWasPressedOnThisLevel) return;
    // Having exactly the price is enough.
    if (game().diamonds < level().diamondPriceOfSkipLevel) return refuse();
    startRoutine(skipLvlBtnPressedWithWaitIfNeeded());
}

void skipLvlvBtn::hideAdvice() {
    myZORBELStoryTextBox->get<Text>().text.clear();
    myZORBELStoryTextBox->setActive(false);
    iShowedMoneyAdvice = false;
}

void skipLvlvBtn::refuse() {
    log("{} are not enough diamonds to skip level {}", game().diamonds, game().theLevel);
    if (soundManager::sound) soundManager::sound->playForbiddenSFX();
    // The sound answers each refused press, but the text is typed only once until `hideAdvice`
    // clears the flag.
    if (std::exchange(iShowedMoneyAdvice, true)) return;
    startRoutine(typeStory(*myZORBELStoryTextBox,
                           "Not enough diamonds to skip\nthis level. Get more diamonds\n"
                           "by completing levels and\nwatching end-of-level ads"));
}

Routine skipLvlvBtn::skipLvlBtnPressedWithWaitIfNeeded() {
    // Set before the first wait, so that a second press in the meantime can't pay again.
    level().skipLevelButtonWasPressedOnThisLevel = true;
    game().addDiamonds(-level().diamondPriceOfSkipLevel);
    myDiamondsTextBox->setNumber(game().diamonds);
    // The bar has to be full before the waits, since this is what the progress bar reacts to.
    myProgressBar->setValue(1);
    debugLog("Skipping level {}", game().theLevel);

    // Between the two waits, at the latest, the progress bar sees that it is full and completes the level.
    debugLog("skipButton: just before waiting, Time.frameCount{}", world().time.frameCount());
    co_await endOfFrame();
    co_await endOfFrame();
    debugLog("skipButton: Proceeding to the next line, Time.frameCount{}", world().time.frameCount());

    myCompletePanel->get<completePanel>().completePanelOnEnable();
    game().Save();
    myFader->get<endOfLevelFading>().endOfLevel2ndIntroscene();
}

}  // namespace zorbel
