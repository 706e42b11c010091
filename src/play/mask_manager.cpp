/*
 * Holds two panels black and opaque by keeping their animators switched off, then lets those
 * animators run to fade the panels out. Each panel is deactivated once its animator has reached
 * the idle state.
 */
#include "play/mask_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "state/names.h"

namespace zorbel {

void maskManager::onStart() {
    for (const Ref<Node>& mask : {maskPanelUp, maskPanelDown}) {
        mask->get<Graphic>().color = kBlack;
        mask->setActive(true);
        mask->get<Animator>().setEnabled(false);
    }
}

void maskManager::fadeTheMaskOut() {
    for (const Ref<Node>& mask : {maskPanelUp, maskPanelDown}) mask->get<Animator>().setEnabled(true);
}

void maskManager::onFrame() {
    for (Node* mask : {&*maskPanelUp, &*maskPanelDown}) {
        if (mask->active() && mask->get<Animator>().inState(states::kIdle)) mask->setActive(false);
    }
}

}  // namespace zorbel
