/*
 * Dresses the menu's Zorbel and its tail in the active skin, then tints the halo's particles to
 * match. It runs at creation and again from graphicsButton::apply(), so it must bear being
 * repeated.
 */
#include "menu/menu_skin.h"

#include "engine/particles/particle_system.h"
#include "state/singleton.h"
#include "state/text.h"
#include "state/zorbel_skin.h"

namespace zorbel {
namespace {

/// What the log calls the active skin.
std::string describeActiveSkin() {
    if (game().activeSkin == skins::kDefault) return "default(yellow)";
    return toLower(activeSkinColors().name);
}

}  // namespace

void setSkinMainMenu::activateSkinMainMenu() {
    dressZorbel(node());
    dressZorbelTail(node());
    debugLog("singleton.single.zorbelProgress={}", game().zorbelProgress);
    debugLog("Applying the {} Zorbel Skin", describeActiveSkin());

    const Color color = activeSkinColors().sprite;
    // The two start colours are the skin's own and a paler one mixed with white.
    for (ParticleSystem* particles : halo->findAll<ParticleSystem>())
        particles->startColor = {color, mix(color, kWhite, 0.6f)};
    startRoutine(disableChildPS(node()));
}

}  // namespace zorbel
