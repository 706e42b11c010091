/*
 * Paints four coloured orbs on one tilted orbit around a golden one, with the ad's texts below.
 * Positions follow from age() alone, so nothing is kept between frames; opening, input and closing
 * are left to FullScreen.
 */
#include "host/local/ui/interstitial_screen.h"

namespace zorbel {
namespace {

constexpr Vec2 kSun{0, 96};
constexpr float kDegreesPerSecond = 32;

/// A point of the tilted orbit, and how near it is: from 0.7 at the back to 1.3 in front.
std::pair<Vec2, float> onOrbit(float degrees) {
    // The unit circle is stretched to 136 by 78, tilted by 20 degrees and moved to kSun. Upward is
    // the far side: at 90 degrees y is 1 and the nearness 0.7.
    const Vec2 direction = directionOf(degrees);
    return {Affine::from(kSun, 20, {136, 78})(direction), 1 - 0.3f * direction.y};
}

}  // namespace

void InterstitialScreen::paint(const Brush& brush) const {
    brush.glow(kSun, 230, palette::kGold.faded(0.22f));
    brush.orb(kSun, 25 + std::sin(age() * 2), palette::kGold);

    // A full turn takes 360 / 32 = 11.25 seconds.
    float degrees = 215 + age() * kDegreesPerSecond;
    for (const Color skin : {palette::kPurple, palette::kGreen, palette::kRed, palette::kBlue}) {
        constexpr int kTrailPoints = 70;
        for (int i = 0; i < kTrailPoints; ++i) {
            const float left = 1 - static_cast<float>(i) / kTrailPoints;
            // The trail reaches back a degree per point, shrinking and fading as `left` falls from
            // 1 towards 0.
            const auto [point, nearness] = onOrbit(degrees - static_cast<float>(i));
            brush.glow(point, (5 + 17 * left) * nearness, skin.faded(0.17f * left));
        }
        const auto [point, nearness] = onOrbit(degrees);
        brush.orb(point, 9 * nearness, skin);
        degrees += 90;
    }
}

std::vector<Caption> InterstitialScreen::captions() const {
    return {
        adNotice(),
        {"adTitle", "Find your glow", Rect::around({0, -92}, {320, 44}), oneLine(32, Font::Bold)},
        {"adText",
         "Purple, green, blue or red?\nTrade your diamonds for a new\nZorbel in the shop.",
         Rect::around({0, -160}, {320, 72}),
         {.size = 16, .lineSpacing = 1.45f},
         palette::kQuietText},
    };
}

}  // namespace zorbel
