#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/scatter.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget.h"
#include "objects/backdrops/nebula.h"
#include "objects/backdrops/nebula_clouds.h"
#include "scenes/level/backdrops.h"
#include "scenes/space.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr std::string_view kCloud = "nebula_cloud";
constexpr Vec2 kPictureSize{8.6f, 11.2f};
/// These two are measured from the backdrop. The heart is where the picture is brightest and clouds are born.
constexpr Vec3 kPictureCenter{-1.8f, 0.24f, 0};
constexpr Vec3 kHeart{0.45f, 0.75f, 0};
/// Five clouds at a time paint about half a screen.
constexpr float kCloudSeconds = 7;
/// How much of a white gas is held back, so that it glows no brighter than a red or a blue one.
constexpr float kPaleDimming = 0.35f;

/// Dims the gas by how light its tint is, whatever colour the nebula has just turned.
class EvenBrightness final : public Widget {
public:
    explicit EvenBrightness(const Sprite& gas) : gas_(gas) {}

    void advance(float /*seconds*/) override {
        const Color& tint = gas_.color;
        const float lightness = 0.2126f * tint.r + 0.7152f * tint.g + 0.0722f * tint.b;
        const float pale = std::clamp((lightness - 0.3f) / 0.7f, 0.0f, 1.0f);
        node().opacity = 1 - kPaleDimming * pale * pale * (3 - 2 * pale);
    }

private:
    const Sprite& gas_;
};

void buildDriftingCloud(Node& cloud) {
    cloud.name = "cloud";
    cloud.setTag(tags::kNebulaCloud);
    Sprite& wisp = addHaze(cloud, kCloud, {2.6f, 2.6f}, kClear);
    cloud.add<EvenBrightness>(wisp);
    cloud.add<cloudNebula2>();

    Random& chance = cloud.world().particleRandom;
    const float turn = chance.range(0, 360);
    auto& animator = cloud.add<Animator>();
    animator.addState("Drift", kCloudSeconds)
        .track([&wisp](float alpha) { wisp.color.a = alpha; },
               {{0, 0}, {2.5f, 0.13f, Ease::InOut}, {kCloudSeconds, 0, Ease::InOut}})
        .track(scaleOf(cloud), {{0, 0.65f}, {kCloudSeconds, 1.3f}})
        .track(rotationOf(cloud), {{0, turn}, {kCloudSeconds, turn + chance.range(-25, 25)}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
}

/// A pale bloom that swells from the heart as the level begins.
void buildBloom(Node& bloom) {
    bloom.transform().localPosition = kHeart;
    addHaze(bloom, kCloud, {0.22f, 0.22f}, Color::hex("#BFD4FF18"));
    bloom.add<cloudNebula1>();
    // It has thinned away before its script cuts it off.
    bloom.add<Animator>().addState("Thin", 30).track(opacityOf(bloom), {{6, 1}, {30, 0}});
}

}  // namespace

void buildNebula(Node& nebula) {
    Node& stars = nebula.addChild("stars");
    stars.transform().localPosition = {-1.3f, 0.24f, 0};
    addStars(stars, {.seed = 11, .count = 200, .largest = 0.09f, .brightness = 0.8f});
    stars.add<starsBehindNebula>();

    // The veil is never tinted: it lends a pure red or blue its highlights and fringes, and it stays while
    // the picture fades from one colour to the next. Deep space is painted into it, which saves drawing that.
    Node& veil = nebula.addChild("veil");
    veil.transform().localPosition = kPictureCenter;
    auto& sky = veil.add<Sprite>("nebula_veil", kPictureSize);
    sky.opaque = true;
    sky.layer = kDeepSpaceLayer;

    Node& picture = nebula.addChild("nebulaPicture");
    picture.setTag(tags::kNebulaPicture);
    picture.transform().localPosition = kPictureCenter;
    Sprite& gas = addHaze(picture, "nebula_gas", kPictureSize, kWhite.faded(0.34f));
    picture.add<EvenBrightness>(gas);

    buildBloom(nebula.addChild("bloom"));

    auto& backdrop = nebula.add<nebulaBackground>();
    backdrop.cloud22Prefab = buildDriftingCloud;
    backdrop.nebulaPicture = picture;
}

}  // namespace zorbel
