/*
 * Fades a sprite out in a routine; the first step comes before the first wait, so from an alpha of
 * 1 it takes about ten steps and one second.
 */
#include "play/impact_feedback.h"

#include "engine/render/sprite.h"

namespace zorbel {

void impactFeedback::onStart() {
    startRoutine(fadeItOut(0.1f));
}

Routine impactFeedback::fadeItOut(float delay) {
    auto& mySprite = node().get<Sprite>();
    while (mySprite.color.a > 0) {
        mySprite.color.a = std::max(mySprite.color.a - 0.1f, 0.0f);
        co_await seconds(delay);
    }
    node().destroy();
}

}  // namespace zorbel
