#include <gtest/gtest.h>

#include <set>

#include "harness/temp_folder.h"
#include "host/headless/headless_host.h"
#include "platform/canvas.h"
#include "platform/clock.h"

namespace zorbel {
namespace {

class Desktop : public testing::Test {
protected:
    TempFolder folder;
    HeadlessHost host{{.dataDir = folder.path()}, false};

    /// Draws a glyph into the box of 80 by 100 pixels whose lower left corner is `low`.
    void drawGlyph(const Glyph& glyph, Vec2 low) {
        const Vec2 high = low + Vec2{80, 100};
        const Vec2 uvLow = glyph.uvTopLeft, uvHigh = glyph.uvBottomRight;
        const std::array<Vertex, 4> corners{{{low, kWhite, {uvLow.x, uvHigh.y}},
                                             {{high.x, low.y}, kWhite, uvHigh},
                                             {high, kWhite, {uvHigh.x, uvLow.y}},
                                             {{low.x, high.y}, kWhite, uvLow}}};
        host.platform().canvas->drawTriangles(glyph.texture, Blend::Cover, corners,
                                              std::array{0, 1, 2, 0, 2, 3});
    }

    /// The brightest red in that box.
    float brightestAt(Vec2 low) {
        float brightest = 0;
        for (float y = low.y; y < low.y + 100; y += 2) {
            for (float x = low.x; x < low.x + 80; x += 2)
                brightest = std::max(brightest, host.colorAt({x, y}).r);
        }
        return brightest;
    }
};

TEST_F(Desktop, EveryGlyphOfAFrameHasAPlaceOfItsOwnHoweverLargeTheText) {
    Canvas& canvas = *host.platform().canvas;
    // The first size shows throughout, while the pages of the second are written over.
    for (int growing = 160; growing <= 256; growing += 16) {
        canvas.clear(kBlack);
        std::set<std::tuple<Texture, float, float>> places;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            for (const int pixels : {100, growing}) {
                const Glyph glyph = canvas.glyph(Font::Bold, letter, pixels);
                ASSERT_NE(glyph.texture, Texture::None);
                EXPECT_LE(glyph.uvBottomRight.y, 1);
                EXPECT_TRUE(places.emplace(glyph.texture, glyph.uvTopLeft.x, glyph.uvTopLeft.y).second);
            }
        }
    }
}

TEST_F(Desktop, AGlyphShowsInTheFrameThatFirstAsksForIt) {
    Canvas& canvas = *host.platform().canvas;
    canvas.clear(kBlack);
    // Each letter is drawn before the next is asked for, so the page is in use when the second arrives.
    constexpr std::array kLetters{std::pair{'H', 40.0f}, std::pair{'I', 140.0f}};
    for (const auto& [letter, left] : kLetters) {
        const Glyph glyph = canvas.glyph(Font::Bold, letter, 80);
        ASSERT_NE(glyph.texture, Texture::None);
        drawGlyph(glyph, {left, 100});
    }
    for (const auto& [letter, left] : kLetters) EXPECT_GT(brightestAt({left, 100}), 0.8f) << letter;
}

TEST_F(Desktop, TheGlyphsOfAFrameGoUpTogetherInTheirPlaces) {
    Canvas& canvas = *host.platform().canvas;
    canvas.clear(kBlack);
    // Asked for together, a word's glyphs go up together when the first of them is drawn.
    constexpr std::string_view kWord = "WHYMEN";
    std::vector<Glyph> glyphs;
    for (const char letter : kWord) glyphs.push_back(canvas.glyph(Font::Bold, letter, 80));
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        drawGlyph(glyphs[i], {10.0f + 90 * static_cast<float>(i), 100});
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        EXPECT_GT(brightestAt({10.0f + 90 * static_cast<float>(i), 100}), 0.8f) << kWord[i];
}

TEST_F(Desktop, TextOnItsWayToAnotherSizeBorrowsAReadyGlyphUntilItsOwnIsUp) {
    Canvas& canvas = *host.platform().canvas;
    canvas.clear(kBlack);
    const Glyph made = canvas.glyph(Font::Bold, 'H', 80);
    drawGlyph(made, {40, 100});

    canvas.clear(kBlack);
    const Glyph borrowed = canvas.glyphNear(Font::Bold, 'H', 88);
    EXPECT_EQ(borrowed.uvTopLeft, made.uvTopLeft);
    EXPECT_EQ(borrowed.box.size, made.box.size * 1.1f);
    EXPECT_EQ(borrowed.box.origin, made.box.origin * 1.1f);
    // With none near enough, or none at all, it is the glyph itself, and it shows at once.
    for (const auto& [letter, pixels, left] : {std::tuple{'H', 30, 40.0f}, std::tuple{'K', 88, 140.0f}}) {
        const Glyph own = canvas.glyphNear(Font::Bold, letter, pixels);
        EXPECT_NE(own.uvTopLeft, made.uvTopLeft);
        drawGlyph(own, {left, 100});
        EXPECT_GT(brightestAt({left, 100}), 0.8f) << letter;
    }

    canvas.clear(kBlack);
    const Glyph own = canvas.glyphNear(Font::Bold, 'H', 88);
    EXPECT_NE(own.uvTopLeft, made.uvTopLeft);
    drawGlyph(own, {40, 100});
    EXPECT_GT(brightestAt({40, 100}), 0.8f);
}

TEST_F(Desktop, MakesAheadOnlyAfterTheFirstFrameAndInLittleTimeAndWhatItMadeShows) {
    Canvas& canvas = *host.platform().canvas;
    canvas.clear(kBlack);
    EXPECT_FALSE(canvas.prepareGlyph(Font::Bold, 'H', 80)) << "the first picture is not kept waiting";
    EXPECT_FALSE(canvas.preparePicture("menu_tick", 100));

    canvas.clear(kBlack);
    EXPECT_TRUE(canvas.prepareGlyph(Font::Bold, 'H', 80));
    EXPECT_TRUE(canvas.preparePicture("menu_tick", 100));
    // Large glyphs take long enough to use up a frame's time.
    int made = 0;
    for (char letter = 'A'; letter <= 'Z' && canvas.prepareGlyph(Font::Regular, letter, 256); ++letter)
        ++made;
    EXPECT_LT(made, 26);

    // The glyph made ahead is the one drawn, and its pixels went up with the new frame.
    canvas.clear(kBlack);
    EXPECT_TRUE(canvas.prepareGlyph(Font::Regular, 'Z', 256)) << "the next frame has time again";
    const Glyph glyph = canvas.glyph(Font::Bold, 'H', 80);
    ASSERT_NE(glyph.texture, Texture::None);
    drawGlyph(glyph, {40, 100});
    EXPECT_GT(brightestAt({40, 100}), 0.8f);
}

TEST_F(Desktop, TheSteppedClockCountsOnForAnyRunAndStopsAtTheLastDayThatASaveCanHold) {
    const struct {
        double seconds;
        DateTime now;
    } steps[] = {
        {0, {2026, 12, 20, 12, 0, 0}},
        {43'200.5, {2026, 12, 21, 0, 0, 0}},
        {30'000.0 * 86'400, {2109, 2, 8, 12, 0, 0}},
        {1e12, {9999, 12, 31, 23, 59, 59}},
        {1e300, {9999, 12, 31, 23, 59, 59}},
    };
    double passed = 0;
    for (const auto& [seconds, now] : steps) {
        host.passTime(seconds - passed);
        passed = seconds;
        EXPECT_EQ(host.platform().clock->now(), now) << seconds;
    }
}

}  // namespace
}  // namespace zorbel
