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

}  // namespace
}  // namespace zorbel
