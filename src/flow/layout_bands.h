#pragma once

namespace zorbel {

struct Screen;

/// How the level divides a screen, from the top down. Lengths are canvas units.
struct LayoutBands {
    /// The strip above the safe area, and the safe area's size.
    float unsafeTop = 0;
    float safeWidth = 0;
    float safeHeight = 0;

    /// The heights of the bands, which together fill the safe area.
    float banner = 0;
    float score = 0;
    float progress = 0;
    float play = 0;
    float bottom = 0;
    float emptyStrip = 0;

    /// The empty strip's share of what lies below the banner, in percent.
    float emptyStripPercent = 0;
    bool thereIsNotchOnTop = false;
    /// The safe area does not reach the screen's bottom edge.
    bool thereIsNotSafeAreaOnBottom = false;
    /// The screen is too short for the retry and complete panels to stay where they are.
    bool lowersPanels = false;
};

/// The bands of a screen whose canvas is `canvasHeight` units tall.
LayoutBands layOutBands(const Screen& screen, float canvasHeight);

}  // namespace zorbel
