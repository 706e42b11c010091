/*
 * Fills speech bubbles with text and brings them up; the hint and the refusal both go through
 * showBubble, and a refusal also sets its picture and its animator's mode.
 */
#include "play/bubbles.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {

void showBubble(Node& bubble, std::string_view text) {
    bubble.getBelow<Text>().text = text;
    bubble.setActive(true);
}

void showHint(Node& bubble, std::string_view text) {
    bubble.parent()->setActive(true);
    showBubble(bubble, text);
}

void showRefusal(Node& bubble, Node& symbol, std::string_view picture, std::string_view text) {
    // Read before showBubble, which activates the node and would make this true for every refusal.
    const bool showing = bubble.active();
    showBubble(bubble, text);
    if (showing) return;
    symbol.getBelow<Image>().picture = picture;
    bubble.get<Animator>().setBool(kPresentationMode, false);
}

// With a price of 50, 30 diamonds owned and 25 collected here, the sum of 55 covers the price, so
// the longer text is chosen.
std::string_view tooFewDiamondsText(float price) {
    const int withCollected = saturatingSum(game().diamonds, level().diamondsCollectedThisLevel);
    return price <= static_cast<float>(withCollected) ? "Not enough\ndiamonds\nwhen the\nlevel started"
                                                      : "Not enough\ndiamonds";
}

}  // namespace zorbel
