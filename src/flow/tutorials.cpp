/*
 * Lets overlays play their animation and then take themselves away, by checking the animator's
 * state in each frame. The level announcer also prepares its text first, from the number in the
 * level's key.
 */
#include "flow/tutorials.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

bool restsIn(const Node& node, std::string_view state) {
    return node.get<Animator>().inState(state);
}

/// The whole number that follows "Level" and ends a key.
std::optional<int> numberAtEndOf(std::string_view key) {
    constexpr std::string_view kWord = "Level";
    const std::size_t start = key.find(kWord);
    if (start == std::string_view::npos) return std::nullopt;
    // Reads what follows the first "Level": "Level12" gives 12, and a key without the word gives
    // nothing.
    return parseInt(key.substr(start + kWord.size()));
}

}  // namespace

void variousTutorials::onFrame() {
    if (restsIn(node(), states::kIdle)) node().setActive(false);
}

void slowAndGarbageTutorial::onFrame() {
    if (restsIn(node(), "Idle1") || restsIn(node(), "Idle2")) node().setActive(false);
}

void basicTutorial::onFrame() {
    if (!restsIn(node(), states::kIdle)) return;
    Node& overlay = *node().parent();
    // Put back before hiding, so the overlay is in place when it is next shown.
    overlay.transform().localPosition = initialPosition;
    overlay.setActive(false);
}

void levelAnnouncer::onStart() {
    const std::optional<int> nr = numberAtEndOf(game().theLevel);
    // A level without a number is not announced, and its animator is never started here.
    if (!nr) return node().setActive(false);
    node().get<Text>().text = "level " + std::to_string(*nr);
    node().get<Animator>().setEnabled(true);
}

void levelAnnouncer::onFrame() {
    if (!restsIn(node(), states::kIdle)) return;
    node().get<Animator>().setEnabled(false);
    node().setActive(false);
}

}  // namespace zorbel
