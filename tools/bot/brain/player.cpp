/*
 * Turns each sight into the finger's next stroke, in menus as well as in runs. During a run the
 * sights go to a Pilot, which takes over the finger once the Zorbel is launched; until then, and
 * between runs, navigate() picks a button or a tap. A change of place or the start or end of a run
 * brings a new Pilot and a pause.
 */
#include "brain/player.h"

#include <utility>

namespace zorbel::bot {
namespace {

/// Long enough for a fade, a sliding panel or the planet's blast.
constexpr float kPatience = 1.5f;
/// The second introduction ends when the Zorbel leaves after at least two bounces.
constexpr int kIntroBounces = 3;

// An empty stroke starts no pause in act(), so a button that is not ready is tried again at the
// next sight.
Stroke tapOn(const UiItem* item) {
    return item && item->interactable ? Stroke{item->rect.center()} : Stroke{};
}

bool needsRedSkin(const Sight& sight) {
    return std::ranges::any_of(sight.items,
                               [](const UiItem& item) { return item.text.starts_with("Red Zorbel needed"); });
}

}  // namespace

Stroke Player::act(const Sight& sight, bool fingerIsFree) {
    const bool runIsOver = sight.place != Place::Menu &&
                           (sight.item("retryBtn") || sight.item("mainMenuBtn") || sight.item("nextLvlBtn"));
    const bool moved = std::exchange(place_, sight.place) != sight.place;
    if (moved || std::exchange(runWasOver_, runIsOver) != runIsOver) {
        pilot_ = Pilot{limits_};
        waitUntil_ = sight.frame + framesOf(kPatience);
    }
    const bool inRun = !runIsOver && (place_ == Place::Level || place_ == Place::SecondIntro);
    // Comes before the check of the finger, because the Pilot takes the velocity from two sights
    // one frame apart.
    if (inRun) pilot_.watch(sight);
    if (!fingerIsFree) return {};

    if (inRun && pilot_.launched())
        return place_ == Place::SecondIntro && pilot_.bounces() >= kIntroBounces ? Stroke{}
                                                                                 : pilot_.act(sight);
    if (sight.frame < waitUntil_) return {};

    Stroke stroke = navigate(sight, runIsOver);
    // The effect of a tap is seen only after the lag: with a lag of 12 the pause is 12 + 90
    // frames.
    if (!stroke.empty()) waitUntil_ = sight.frame + limits_.lag + framesOf(kPatience);
    return stroke;
}

Stroke Player::navigate(const Sight& sight, bool runIsOver) const {
    // The first name found decides, even if its button cannot be tapped yet, so nothing later in
    // the list is tapped in its place.
    for (const std::string_view name :
         {"closeAdBtn", "retryBtn", "nextLvlBtn", "playerAgePanelYesBtn", "iAgreeWithPrivacy"}) {
        if (const UiItem* button = sight.item(name)) return tapOn(button);
    }
    if (place_ == Place::Menu) return useMenu(sight);
    const bool zorbelAwaitsTaps = place_ == Place::FirstIntro || (place_ == Place::Level && !runIsOver);
    return zorbelAwaitsTaps ? Stroke{sight.toScreen(sight.zorbel)} : Stroke{};
}

Stroke Player::useMenu(const Sight& sight) const {
    const UiItem* skin = sight.item("ShopButton9SKIN");
    if (!skin)
        return needsRedSkin(sight) ? tapOn(sight.item("mainMenuShopButton"))
                                   : Stroke{sight.screenSize / 2.0f};
    if (!needsRedSkin(sight)) return tapOn(sight.item("shopHouseBtnScript"));
    if (skin->rect.bottom() > 0) return tapOn(skin);
    // The skin is still out of view, so this drags over 0.3 of the screen's height; after the
    // pause the next sight decides whether to drag again.
    return {sight.screenSize * Vec2{0.5f, 0.3f}, sight.screenSize * Vec2{0.5f, 0.6f}};
}

}  // namespace zorbel::bot
