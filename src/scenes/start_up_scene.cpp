#include "engine/animation/animator.h"
#include "scenes/scenes.h"
#include "scenes/sounds.h"
#include "scenes/space.h"
#include "scenes/widgets.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float kSplashSeconds = 1;

/// Takes the splash away when its time is up.
class Splash final : public Script {
    void onFrame() override {
        if (world().splashFinished()) node().destroy();
    }
};

/// The splash outlives the start-up scene, which lasts one frame, and lies over the first real one.
void addSplash(World& world) {
    world.splashSeconds = kSplashSeconds;
    Node& splash = addCanvas(world, "splash", 1000);
    splash.keepAcrossScenes();
    splash.add<Splash>();
    addBox(splash, "sky", {.fill = theme::kSpace});

    Node& logo = addImage(splash, "logo", "logo").node();
    rectOf(logo).place(align::kCenter, {0, 30}, {520, 200});

    Animator& animator = splash.add<Animator>();
    animator.realTime = true;
    animator.addState("Show", kSplashSeconds)
        .track(scaleOf(logo), {{0, 0.94f}, {kSplashSeconds, 1, Ease::Out}})
        .track(opacityOf(splash), {{kSplashSeconds * 0.7f, 1}, {kSplashSeconds, 0, Ease::InOut}});
}

}  // namespace

void buildStartUpScene(World& world, const Settings& settings) {
    addCamera(world);
    auto& state = world.addNode("gameState").add<singleton>(settings);
    addSounds(world, state);
    Node& adManager = world.addNode("adManager");
    adManager.setTag(tags::kAdManager);
    adManager.add<AdManager>();
    addSplash(world);
}

}  // namespace zorbel
