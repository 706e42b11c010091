/*
 * Plays a five-second ad computed from age(): a Zorbel flies along kFlight, bounces off mirrors
 * and ends at a diamond. onUpdate grants the reward at the end and closes the page shortly after;
 * a page closed earlier never calls onRewarded. Once set, rewarded_ switches the texts and turns
 * the countdown in the dial into a tick.
 */
#include "host/local/ui/video_screen.h"

#include <algorithm>
#include <array>

namespace zorbel {
namespace {

// Tied to kFlight, which has one point more than there are seconds: leg i runs from second i to i
// + 1.
constexpr float kVideoSeconds = 5;
/// How long the end of the video stays on the screen.
constexpr float kLingerSeconds = 0.7f;

/// Where the Zorbel is at each whole second: its start, four mirrors, the diamond.
constexpr std::array<Vec2, 6> kFlight{
    {{-40, -150}, {118, -92}, {-120, -38}, {116, 36}, {-112, 96}, {0, 186}}};
constexpr Vec2 kDiamond = kFlight.back();

float share(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

Vec2 flightAt(float seconds) {
    const float time = std::clamp(seconds, 0.0f, kVideoSeconds);
    // At 5 seconds the whole part would name a leg past the last, so it is held at 4 and the mix
    // reaches the diamond. At 2.25 the Zorbel is a quarter of the way from point 2 to point 3.
    const std::size_t leg = std::min(static_cast<std::size_t>(time), kFlight.size() - 2);
    return glm::mix(kFlight[leg], kFlight[leg + 1], time - static_cast<float>(leg));
}

/// Sparks that leave `center`, `progress` of the way through their life.
void paintBurst(const Brush& brush, Vec2 center, float reach, float progress, Color color) {
    // Callers pass times from before the burst and after it, which draw nothing.
    if (progress <= 0 || progress >= 1) return;
    const float left = 1 - progress;
    brush.glow(center, reach, color.faded(left * left));
    for (int spark = 0; spark < 18; ++spark) {
        // Sparks start fast and slow down: halfway through their life they have covered 1 - 0.125
        // = 0.875 of their distance.
        const float distance = reach * (0.3f + 0.7f * scatter(2 * spark)) * (1 - left * left * left);
        brush.glint(center + distance * directionOf(20 * static_cast<float>(spark)),
                    5 + 8 * scatter(2 * spark + 1), mix(color, kWhite, 0.5f).faded(left));
    }
}

/// The mirror of one bounce: it is swiped into being just in time, and fades once it is hit.
void paintMirror(const Brush& brush, std::size_t bounce, float seconds) {
    const Vec2 point = kFlight[bounce];
    // The normal halves the angle between the directions to the points before and after, so the
    // path leaves as a reflection would. This needs a neighbour on both sides, so `bounce` cannot
    // be the first or last point.
    const Vec2 normal =
        normalized(normalized(kFlight[bounce - 1] - point) + normalized(kFlight[bounce + 1] - point));
    const Vec2 half = perpendicular(normal) * 44.0f;
    // The mirror lies 7 units behind the bounce, which leaves room for the body of the Zorbel.
    const Vec2 start = point - normal * 7.0f - half;
    const float sinceHit = seconds - static_cast<float>(bounce);
    // The swipe starts 0.9 seconds before the hit and is complete at 0.45.
    const float drawn = glm::smoothstep(-0.9f, -0.45f, sinceHit);
    if (drawn == 0) return;

    // Full until the hit, then down to 0.2 within 0.6 seconds, where it stays.
    const float opacity = 1 - 0.8f * share(sinceHit / 0.6f);
    const Vec2 end = start + half * (2 * drawn);
    brush.beam(start, end, palette::kCyan.faded(opacity));
    for (const Vec2& tip : {start, end}) brush.glint(tip, 13, kWhite.faded(opacity));
    paintBurst(brush, point, 56, sinceHit / 0.8f, palette::kCyan);
}

void paintZorbel(const Brush& brush, float seconds) {
    constexpr int kTrailPoints = 110;
    for (int i = 0; i < kTrailPoints; ++i) {
        const float left = 1 - static_cast<float>(i) / kTrailPoints;
        const float then = seconds - 0.9f * (1 - left);
        // After the end only older points remain, so the trail runs into the diamond instead of
        // piling up on it.
        if (then < 0 || then > kVideoSeconds) continue;
        brush.glow(flightAt(then), 5 + 17 * left,
                   mix(palette::kRed, palette::kGold, left).faded(0.19f * left));
    }
    brush.orb(flightAt(seconds), 9, palette::kGold.faded(1 - share((seconds - kVideoSeconds) / 0.15f)));
}

void paintDiamond(const Brush& brush, float seconds) {
    const float sinceEnd = seconds - kVideoSeconds;
    const float won = glm::smoothstep(0.0f, 0.25f, sinceEnd);
    const Vec2 center = kDiamond + Vec2{0, 3 * std::sin(seconds * 2.4f)};
    brush.glow(center, 110 + 70 * won, mix(palette::kBlue, palette::kCyan, won).faded(0.6f));
    brush.picture("diamond", center, 64 + 28 * won);
    // The burst would last a full second, but the page closes after 0.7, while sparks are still in
    // flight.
    paintBurst(brush, center, 150, sinceEnd / (kLingerSeconds + 0.3f), palette::kGold);
}

}  // namespace

void VideoScreen::onUpdate() {
    if (!rewarded_ && age() >= kVideoSeconds) {
        // Set before the callback, so that the reward is given only once.
        rewarded_ = true;
        onRewarded();
    }
    if (age() >= kVideoSeconds + kLingerSeconds) close();
}

void VideoScreen::paint(const Brush& brush) const {
    for (std::size_t bounce = 1; bounce + 1 < kFlight.size(); ++bounce) paintMirror(brush, bounce, age());
    paintZorbel(brush, age());
    paintDiamond(brush, age());

    const Vec2 dial = corner(-1);
    brush.glass(Rect::around(dial, Vec2{40}), 20, rewarded_ ? palette::kGold : palette::kCyan.faded(0.25f));
    // The ring shows the time left: after 2 of the 5 seconds, 0.6 of the circle.
    brush.arc(dial, 19, 1 - share(age() / kVideoSeconds), 2.5f, palette::kCyan);
    if (rewarded_) {
        const Vec2 foot = dial + Vec2{-2, -5};
        for (const Vec2& arm : {Vec2{-5, 5}, Vec2{10, 11}})
            brush.stroke(foot, foot + arm, 2.5f, palette::kGold);
    }
}

std::vector<Caption> VideoScreen::captions() const {
    std::vector<Caption> captions{
        adNotice(),
        {"adTitle", rewarded_ ? "Reward earned" : "Swipe. Bounce. Shine.", Rect::around({0, -222}, {320, 40}),
         oneLine(26, Font::Bold), rewarded_ ? palette::kGold : palette::kText},
        {"adText", rewarded_ ? "Thank you for watching" : "Watch to the end for your reward",
         Rect::around({0, -258}, {320, 24}), oneLine(16), palette::kQuietText},
    };
    if (!rewarded_) {
        // Rounded up, so it counts from 5 to 1. It never shows 0, because rewarded_ is set in the
        // update that reaches the end.
        captions.push_back({"adCountdown", std::to_string(static_cast<int>(std::ceil(kVideoSeconds - age()))),
                            Rect::around(corner(-1), Vec2{32}), oneLine(18, Font::Bold)});
    }
    return captions;
}

}  // namespace zorbel
