/*
 * Applies a level's rules to the drawing of mirrors, on top of MirrorController. An unpaused frame
 * closes a finished stroke, shuts drawing off once a pool is empty, explains a vain attempt and
 * only then follows the pointer. The stroke hooks keep the mirror and vertex counters and the
 * progress bar up to date, and possibleToSlowDown decides whether SLOW may act.
 */
#include "play/swipe_trail.h"

#include <fmt/format.h>

#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "flow/progress_bar.h"
#include "levels/level_state.h"
#include "play/aid_buttons.h"
#include "play/bubbles.h"
#include "play/counters.h"
#include "play/fast_indicator.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

// The level flag is tested first, so a level without a mirror limit does not touch the counter
// here.
bool outOfMirrors() {
    return level().levelHasMirrorCount && !countingMirrors::countMirr->heCanStillDrawMirr();
}

bool outOfVertices() {
    return level().levelHasVertexCount && !countingVertices::countVertex->heCanStillDrawVertex();
}

}  // namespace

void SwipeTrail::onStart() {
    // Assigns just the SpeedSteps base; the rest of the controller stays as it is.
    SpeedSteps::operator=(atLevelStart(game().speed, level().speedAtLvlStart, level().speedUpBy));
    MirrorController::onStart();
    report(progress::kSpeedUp, zeSpeed);

    redoLast5Arrow->setActive(false);
    psForMirrorDrawInterrupted = myCollisionGameObject->child(1).getBelow<ParticleSystem>();
    // Kept from the start of the level, because the gate's wear and progress are later measured
    // against it.
    level().gateInitialLife = level().gateLife;
    ZorbelInitialScale = myCollisionGameObject->transform().localScale;
}

void SwipeTrail::onFrame() {
    if (paused()) return;

    // The Zorbel takes taps from beyond its forbidden circle, and the last one must not cost a mirror.
    if (std::exchange(heWasTappingTheZorbel, level().canClickOnZorbel) && input().pressed)
        heNeedANewClick = true;

    finishStrokeIfOver();
    tidyUp();
    // Comes before the hint, which tests canDraw, so the player gets the reason in the same frame.
    if (outOfMirrors() || outOfVertices()) game().canDraw = false;
    explainWhyHeCannotDraw();
    if (followPointer(!zorbelIsWaiting() && !level().thereIsAPanelOnTheScreen())) return;
    undoSingleVertex();
    finishIfOutOfTheBox();
}

void SwipeTrail::explainWhyHeCannotDraw() {
    const bool triesInVain = input().held && !game().canDraw && !heNeedANewClick;
    const bool inPlay =
        level().canPlayInterruptPS && !zorbelIsWaiting() && !completePanel->active() && !retryPanel->active();
    if (!level().enableZorbelBasicTutorial || !triesInVain || !inPlay) return;

    // The later test wins: with both pools empty the vertex text replaces the mirror text. An
    // empty pool that the level wants used up leaves the text as it was.
    std::string_view hint = kOneMirrorHint;
    if (outOfMirrors() && !level().levelHasToConsumeMirrors) hint = kNoMirrorsLeft;
    if (outOfVertices() && !level().levelHasToConsumeVertex) hint = kNoVerticesLeft;
    showHint(*ZorbelBasicTutorialPanel, hint);
}

// Ends a stroke that leaves the box. Two vertices raise both flags, so drawing needs a new click;
// a single one sets both to false.
void SwipeTrail::finishIfOutOfTheBox() {
    if (!game().canDraw || !input().held || level().canClickOnZorbel || inTheBox(pointerInWorld())) return;
    // A stroke of one vertex stays open, and goes on when the pointer comes back.
    heNeedANewClick = heDrewInsideTheBoxAndNowWentOutside = myEdgeColVertices.size() >= 2;
}

void SwipeTrail::onVertexAdded(Node& marker) {
    if (nextBounceIsFast()) marker.get<ParticleSystem>().startColor = marker.get<Sprite>().color = kFastGreen;
    if (!levelCountsVertices()) return;
    countingVertices::countVertex->add1Vertex();
    reportConsumedVertices();
}

void SwipeTrail::onVertexTakenBack() {
    if (!levelCountsVertices()) return;
    countingVertices::countVertex->subtract1Vertex();
    reportConsumedVertices();
}

void SwipeTrail::reportConsumedVertices() {
    if (level().levelHasToConsumeVertex)
        report(progress::kConsumedVertex, countingVertices::countVertex->getTheNumberOfVertices());
}

// Also called from scoreMirrorBounce, for a mirror that is hit before its stroke has ended.
void SwipeTrail::onStrokeFinished() {
    if (levelCountsMirrors()) countingMirrors::countMirr->add1Mirror();
}

void SwipeTrail::onStrokeTooClose() {
    if (!level().canPlayInterruptPS) return;
    psForMirrorDrawInterrupted->play();
    soundManager::sound->playScaleSFX();
    if (level().enableZorbelBasicTutorial)
        showHint(*ZorbelBasicTutorialPanel, "Mirror created\ntoo close\nto ZORBEL");
}

void SwipeTrail::destroyLine() {
    world().destroyAll(tags::kTraceLine);
}

void SwipeTrail::report(std::string_view event, int value) {
    myProgressSlider->get<progressBar>().progressUpdater(static_cast<float>(value), event);
}

bool SwipeTrail::possibleToSlowDown(int amount, float diamondPrice) {
    if (zorbelIsWaiting()) return false;

    std::string refusal;
    // The first reason that applies is the one shown. A slowdown has to leave at least 1, so with
    // zeSpeed 3 an amount of 2 passes this test, while 3 is refused with "speed 1" in the text.
    if (amount >= zeSpeed) {
        refusal = fmt::format("Cannot slow\nbelow\nspeed {}", zeSpeed - amount + 1);
    } else if (diamondPrice > static_cast<float>(game().diamonds)) {
        refusal = tooFewDiamondsText(diamondPrice);
    } else if (game().speed <= SpeedSteps::kSlowest) {
        refusal = "Cannot\nSLOW\ndown now";
    } else {
        return true;
    }
    showRefusal(*slowTutorial, *slowTutorialSymbol, slowTutorialSprite, refusal);
    return false;
}

}  // namespace zorbel
