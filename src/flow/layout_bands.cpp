/*
 * Converts a screen's pixels into canvas units and splits the height that the safe area leaves
 * below the banner into percentage bands. The play band takes what the other four leave, so the
 * shares add up to 100.
 */
#include "flow/layout_bands.h"

#include <cmath>

#include "platform/screen.h"

namespace zorbel {
namespace {

constexpr float kBannerDp = 50;
constexpr float kProgressPercent = 1.7f;
constexpr float kBottomPercent = 9.65f;

}  // namespace

LayoutBands layOutBands(const Screen& screen, float canvasHeight) {
    const auto inCanvasUnits = [&](float pixels) { return pixels * canvasHeight / screen.size.y; };
    const Rect& safe = screen.safeArea;
    const float tallness = screen.size.y / screen.size.x;

    LayoutBands bands;
    if (safe.size != screen.size) {
        bands.thereIsNotSafeAreaOnBottom = safe.bottom() != 0;
        bands.thereIsNotchOnTop = safe.top() != screen.size.y;
        bands.unsafeTop = inCanvasUnits(screen.size.y - safe.top());
    }
    bands.safeWidth = inCanvasUnits(safe.size.x);
    bands.safeHeight = inCanvasUnits(safe.size.y);
    // The density is rounded before it is multiplied: 2.625 becomes 3, and the banner 150 pixels.
    const float adBannerHeightOnThisDevice = std::nearbyint(screen.pixelsPerDp()) * kBannerDp;
    bands.banner = inCanvasUnits(adBannerHeightOnThisDevice);
    // Just under 1.6, so that rounding cannot put a 16:10 screen among the short ones.
    bands.lowersPanels = tallness < 1.59999f;

    const float scorePercent = tallness < 1.35f ? 4.95f : 4.5f;
    bands.emptyStripPercent = bands.thereIsNotSafeAreaOnBottom ? 0.01f : 2.1f;
    const float screenHeightAfterBanner = bands.safeHeight - bands.banner;
    const auto share = [&](float percent) { return percent / 100 * screenHeightAfterBanner; };
    bands.score = share(scorePercent);
    bands.progress = share(kProgressPercent);
    // On a tall screen whose safe area reaches the bottom edge this is 100 - (2.1 + 9.65 + 4.5 +
    // 1.7) = 82.05 percent.
    bands.play = share(100 - (bands.emptyStripPercent + kBottomPercent + scorePercent + kProgressPercent));
    bands.bottom = share(kBottomPercent);
    bands.emptyStrip = share(bands.emptyStripPercent);
    return bands;
}

}  // namespace zorbel
