/*
 * Builds the menu's portrait: the Zorbel with its halo, and rings of mirrors that turn around it.
 * buildPortrait first fits the portrait's node to the proportions of the screen, so that what
 * hangs beneath it moves and scales along. The motion is left to animators that are set up here
 * once. The rally draws its mirrors with addMenuMirror too, so a change to that shows in both
 * places.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "menu/menu_skin.h"
#include "menu/tap_to_start.h"
#include "platform/screen.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/theme.h"
#include "scenes/tuning.h"
#include "scenes/zorbel_look.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// A ring of mirrors that turns around the Zorbel. Lengths are the portrait's units.
struct Orbit {
    float radius;
    int mirrors;
    float mirrorLength;
    /// For one turn; negative turns clockwise.
    float seconds;
    Color color;
};

constexpr Orbit kOrbits[] = {{1.3f, 3, 1.0f, -40, theme::kCyan},
                             {1.62f, 5, 0.42f, 70, theme::kViolet.withAlpha(0.6f)}};

void addLight(Node& parent, std::string_view picture, Vec2 position, Vec2 size, Color color) {
    Node& light = parent.addChild(picture);
    light.transform().localPosition = {position, 0};
    light.add<Sprite>(picture, size, color, Blend::Add).layer = layers::kTrail;
}

void addOrbit(Node& portrait, const Orbit& orbit) {
    Node& ring = portrait.addChild("orbit");
    for (int i = 0; i < orbit.mirrors; ++i) {
        Node& mirror = ring.addChild("mirror");
        // Three mirrors stand at 0, 120 and 240 degrees. The node itself stays at the ring's
        // centre and only turns; addMenuMirror moves the light out by the radius.
        mirror.transform().localRotation = 360 * static_cast<float>(i) / static_cast<float>(orbit.mirrors);
        addMenuMirror(mirror, orbit.radius, orbit.mirrorLength, orbit.color);
    }
    // The sign of `seconds` gives only the direction: -40 makes a period of 40 seconds that ends
    // at -360 degrees. A whole turn ends where it began, so the loop shows no jump.
    const float period = std::abs(orbit.seconds);
    ring.add<Animator>()
        .addState("Turn", period)
        .track(rotationOf(ring), {{0, 0}, {period, std::copysign(360.0f, orbit.seconds)}})
        .loop();
}

/// It breathes, and swells when the player taps to start.
void animateZorbel(Node& zorbel) {
    // The tracks set the scale outright, so their keys are multiples of the scale that
    // addZorbelLook is given as well.
    constexpr float kRest = tuning::kZorbelPortraitScale;
    Animator& animator = zorbel.add<Animator>();
    animator.addState("Breathe", 4)
        .track(scaleOf(zorbel), {{0, kRest}, {2, kRest * 1.05f, Ease::InOut}, {4, kRest, Ease::InOut}})
        .loop()
        .when(kZorbelClick, "Click");
    animator.addState("Click", 0.8f)
        .track(scaleOf(zorbel),
               {{0, kRest}, {0.1f, kRest * 0.85f, Ease::Out}, {0.8f, kRest * 1.9f, Ease::Out}});
}

}  // namespace

void addMenuMirror(Node& parent, float height, float length, Color color) {
    addLight(parent, "menu_mirror", {0, height}, {length, 0.2f}, color);
    for (const float end : {-0.5f, 0.5f})
        addLight(parent, theme::kGlint, {end * length, height}, Vec2{0.3f}, mix(color, kWhite, 0.4f));
}

void buildPortrait(const MenuScene& scene) {
    // On a tablet the buttons take more of the height, so the Zorbel stands higher and smaller.
    const Vec2 screen = scene.portrait.world().platform().screen->size;
    // 0 up to 9:16 and 1 from 3:4 on. Halfway, at about 0.656, it is 0.5, which puts the portrait
    // at a height of 0.67 with a scale of 1.02.
    const float tablet = glm::smoothstep(9.0f / 16, 3.0f / 4, screen.x / screen.y);
    Transform& place = scene.portrait.transform();
    place.localPosition.y = glm::mix(0.52f, 0.82f, tablet);
    place.localScale = {Vec2{glm::mix(1.1f, 0.94f, tablet)}, 1};

    addZorbelLook(scene.zorbel, tuning::kZorbelPortraitScale);
    animateZorbel(scene.zorbel);
    Node& halo = scene.portrait.addChild("halo");
    addZorbelHalo(halo);
    scene.zorbel.add<setSkinMainMenu>().halo = halo;

    for (const Orbit& orbit : kOrbits) addOrbit(scene.portrait, orbit);
}

}  // namespace zorbel
