#include <gtest/gtest.h>

#include <set>

#include "harness/temp_folder.h"
#include "host/headless/headless_host.h"
#include "platform/canvas.h"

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

TEST_F(Desktop, TheSoftLayerLandsWhereItWasDrawnAndBeneathWhatFollows) {
    Canvas& canvas = *host.platform().canvas;
    const auto square = [&](Vec2 low, float side, Color color) {
        const Vec2 high = low + side;
        const std::array<Vertex, 4> corners{{{low, color, {}},
                                             {{high.x, low.y}, color, {}},
                                             {high, color, {}},
                                             {{low.x, high.y}, color, {}}}};
        canvas.drawTriangles(Texture::None, Blend::Cover, corners, std::array{0, 1, 2, 0, 2, 3});
    };
    canvas.clear(kBlack);
    canvas.beginSoftLayer();
    square({100, 300}, 200, Color::hex("#FF0000"));
    canvas.endSoftLayer();
    square({250, 450}, 100, Color::hex("#0000FF"));

    const std::vector<std::pair<Vec2, Color>> expected{{{150, 350}, Color::hex("#FF0000")},
                                                       {{50, 350}, kBlack},
                                                       {{150, 550}, kBlack},
                                                       {{280, 480}, Color::hex("#0000FF")}};
    for (const auto& [pixel, color] : expected) {
        const Color seen = host.colorAt(pixel);
        EXPECT_NEAR(seen.r, color.r, 0.05f) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(seen.b, color.b, 0.05f) << pixel.x << "," << pixel.y;
    }
}

}  // namespace
}  // namespace zorbel
