/*
 * Equips the spawner with the recipe for a diamond. The diamond's root holds the trigger, the
 * script and the chime, while a child holds the pictures, so that fading, scaling and shifting
 * them leave the collider alone. Two animators work side by side: the child's turns the gem
 * without end, and the root's brings the pictures in and, on the script's signal, fades them out.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "objects/diamond_spawner.h"
#include "objects/spinning_diamond.h"
#include "platform/screen.h"
#include "scenes/level/level_objects.h"
#include "scenes/level/level_scene.h"
#include "scenes/theme.h"
#include "scenes/tuning.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr float kSize = 2 * tuning::kDiamondRadius;
/// A collected diamond stays, unseen, until its chime has rung out.
constexpr float kChimeSeconds = 1.45f;

/// Draws a diamond that stands still on the frame, as the gate's does, far enough in for the screen to show
/// all of it.
class KeptInView final : public Script {
    void onStart() override {
        if (node().parent()->get<spinningDiamond>().isScrolling()) return;
        // Half the view's width in world units, less a little more than half a diamond. With 1080
        // pixels, 100 to the unit and a size of 0.5, it is 5.4 - 0.3 = 5.1.
        const float limit =
            0.5f * platform().screen->size.x / Camera::main(world()).pixelsPerUnit() - 0.6f * kSize;
        // Shifts left or not at all, taking the view as centred on x = 0: with a limit of 5.1, a
        // diamond at 5.3 moves by -0.2 and one at 4 stays.
        transform().localPosition.x = std::min(limit - transform().position().x, 0.0f);
    }
};

Node& addPart(Node& parent, std::string_view picture, float size, Color color, Blend blend) {
    Node& part = parent.addChild(picture);
    // Above the frame, in whose opening the gate's diamond sits.
    part.add<Sprite>(picture, Vec2{size}, color, blend).layer = layers::kPlayFrame + 1;
    return part;
}

Node& addGlitter(Node& diamond) {
    Node& node = diamond.addChild("glitter");
    // Switched off before the particles are added, so that the burst waits for FadeOut to activate
    // the node.
    node.setActive(false);
    auto& glitter = node.add<ParticleSystem>();
    glitter.picture = theme::kGlint;
    glitter.layer = layers::kPlayFrame + 1;
    glitter.loop = false;
    glitter.burst = 16;
    glitter.lifetime = {0.4f, 0.9f};
    glitter.speed = {0.8f, 2.8f};
    glitter.drag = 3.5f;
    glitter.size = {0.18f, 0.42f};
    glitter.sizeOverLife = {{0, 1}, {1, 0, Ease::In}};
    glitter.spin = {-150, 150};
    glitter.startColor = {kWhite, theme::kCyan};
    return node;
}

void buildDiamond(Node& node) {
    node.name = "diamond";
    node.add<CircleCollider>(tuning::kDiamondRadius).isTrigger = true;
    node.add<spinningDiamond>();
    auto& chime = node.add<AudioSource>();
    chime.clip = "diamond";
    chime.setVolume(0.7f);

    Node& look = node.addChild("look");
    look.opacity = 0;
    look.add<KeptInView>();
    addPart(look, theme::kGlow, 2.4f * kSize, theme::kCyan.withAlpha(0.35f), Blend::Add);
    Node& gem = addPart(look, theme::kDiamond, kSize, kWhite, Blend::Cover);
    Node& glint = addPart(look, theme::kGlint, 0.9f * kSize, kWhite, Blend::Add);
    glint.transform().localPosition = Vec3{-0.2f, 0.25f, 0} * kSize;

    // Each turns at its own pace, so that a belt shimmers.
    const float turn = node.world().particleRandom.range(1.6f, 2.2f);
    // Key times are in seconds, hence the factor turn. With a turn of 2 the gem is narrowest at
    // 0.5 and 1.5, and the glint peaks at 1, when the gem is at full width. The glint's jump from
    // 90 back to -90 degrees at the loop goes unseen, as its scale is zero then.
    look.add<Animator>()
        .addState("Spin", turn)
        .loop()
        .track(scaleXOf(gem), {{0, 1},
                               {0.25f * turn, 0.6f, Ease::In},
                               {0.5f * turn, 1, Ease::Out},
                               {0.75f * turn, 0.6f, Ease::In},
                               {turn, 1, Ease::Out}})
        .track(scaleOf(glint), {{0.35f * turn, 0}, {0.5f * turn, 1, Ease::Out}, {0.7f * turn, 0}})
        .track(rotationOf(glint), {{0, -90}, {turn, 90}});

    auto& animator = node.add<Animator>();
    animator.addState("Appear", 0.35f)
        .track(opacityOf(look), {{0, 0}, {0.15f, 1}})
        .track(scaleOf(look), {{0, 0.2f}, {0.35f, 1, Ease::Back}})
        .when(spinningDiamond::kFadeOut, "FadeOut");
    // The look is gone after 0.28 seconds, but the state lasts the full 1.45, which also outlasts
    // the glitter's longest life of 0.9.
    animator.addState("FadeOut", kChimeSeconds)
        .track(activityOf(addGlitter(node)), 1)
        .track(opacityOf(look), {{0, 1}, {0.28f, 0, Ease::Out}})
        .track(scaleOf(look), {{0, 1}, {0.28f, 1.9f, Ease::Out}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
}

}  // namespace

// Must run after buildHud, which fills progressSlider.
void buildDiamonds(LevelScene& scene) {
    auto& spawner = scene.diamondSpawner.add<diamondSpawner>();
    spawner.diamondPrefab = buildDiamond;
    spawner.diamondRadius = tuning::kDiamondRadius;
    spawner.zorbel = scene.zorbel;
    spawner.myProgressSlider = scene.progressSlider->node();
}

}  // namespace zorbel
