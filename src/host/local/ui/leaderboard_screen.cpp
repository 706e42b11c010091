/*
 * Shows a trophy above two cards, one for the best score and one for the achievements' stars.
 * paint draws the cards and captions places the texts on them by fixed coordinates, so moving a
 * card means moving its texts too. Both numbers are set when the page is made; only the glints
 * around the trophy change with age().
 */
#include "host/local/ui/leaderboard_screen.h"

#include <algorithm>

namespace zorbel {
namespace {

constexpr Vec2 kTrophy{0, 186};
constexpr Rect kScoreCard{{-156, -42}, {312, 76}};
constexpr Rect kStarCard{{-156, -212}, {312, 154}};
/// As many as the card holds.
constexpr int kMostStars = 33;

/// Puts each star in its place: rows of equal length, as large as they fit.
void paintStars(const Brush& brush, int count) {
    // A single faint star stands for none; captions adds a hint beneath it.
    if (count == 0) return brush.picture("system_star", {0, -132}, 40, kWhite.faded(0.4f));
    const int rows = count <= 6 ? 1 : count <= 16 ? 2 : 3;
    // Rounded up, so that only the last row can be short. For 14 stars there are 2 rows of 7, and
    // the pitch is the least of 40, 48 and 52, which is 40.
    const int columns = (count + rows - 1) / rows;
    const float pitch = std::min({280 / static_cast<float>(columns), 96 / static_cast<float>(rows), 52.0f});
    for (int star = 0; star < count; ++star) {
        const int row = star / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Cells count in half pitches around the middle, which centres a short row: with 3 stars
        // in it, x is -2, 0 and 2. The first row is the top one.
        const Vec2 cell{2 * (star % columns) - (inRow - 1), (rows - 1) - 2 * row};
        // The rows take at most 96 units around -154, from -202 to -106, which keeps them below
        // the title and inside the card.
        const Vec2 center = Vec2{0, -154} + cell * (pitch / 2);
        brush.glow(center, pitch, palette::kGold.faded(0.3f));
        brush.picture("system_star", center, pitch * 0.85f);
    }
}

}  // namespace

void LeaderboardScreen::paint(const Brush& brush) const {
    brush.glow(kTrophy, 190, palette::kGold.faded(0.32f));
    brush.picture("system_trophy", kTrophy, 140);
    for (int glint = 0; glint < 7; ++glint) {
        // The pulse runs between 0.2 and 1, with a phase of its own for each glint so that they do
        // not flash together.
        const float pulse = 0.6f + 0.4f * std::sin(age() * 2 + 20 * scatter(glint));
        const Vec2 offset = directionOf(static_cast<float>(glint) * 37 - 21) * (84 + 22 * scatter(glint + 9));
        brush.glint(kTrophy + offset, 13 * pulse, palette::kGold.faded(pulse));
    }

    brush.glass(kScoreCard, 18, palette::kGold.faded(0.6f));
    const float middle = kScoreCard.center().y;
    brush.orb({-120, middle}, 8, palette::kGold);
    brush.picture("diamond", {124, middle}, 30);

    brush.glass(kStarCard, 18);
    // Only the stars are capped; the caption still gives the full count.
    paintStars(brush, std::min(achievements_, kMostStars));
}

std::vector<Caption> LeaderboardScreen::captions() const {
    using namespace palette;
    std::vector<Caption> captions{
        {"leaderboardTitle", "Leaderboard", Rect::around({0, 90}, {320, 40}), oneLine(30, Font::Bold)},
        {"leaderboardScope", "Kept on this device", Rect::around({0, 60}, {320, 20}), oneLine(14),
         kQuietText},
        {"playerName", "You", {{-90, -4}, {90, 24}}, oneLine(19, Font::Bold, align::kLeft)},
        {"bestScoreLabel",
         "Best balance",
         {{-90, -24}, {90, 18}},
         oneLine(13, Font::Regular, align::kLeft),
         kQuietText},
        {"bestScore",
         std::to_string(bestScore_),
         {{4, -22}, {98, 36}},
         oneLine(28, Font::Bold, align::kRight),
         kGold},
        {"achievementsTitle",
         "Achievements",
         {{-136, -96}, {180, 24}},
         oneLine(17, Font::Bold, align::kLeft)},
        {"achievementCount",
         std::to_string(achievements_),
         {{56, -96}, {80, 24}},
         oneLine(17, Font::Bold, align::kRight),
         kGold},
    };
    if (achievements_ == 0) {
        captions.push_back({"achievementsHint", "Complete levels to earn stars",
                            Rect::around({0, -176}, {280, 20}), oneLine(14), kQuietText});
    }
    return captions;
}

}  // namespace zorbel
