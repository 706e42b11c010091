#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "harness/temp_folder.h"
#include "host/desktop/background_files.h"
#include "host/desktop/disk_files.h"
#include "host/headless/headless_host.h"
#include "platform/canvas.h"

namespace zorbel {
namespace {

class Desktop : public testing::Test {
protected:
    TempFolder folder;
    HeadlessHost host{{.dataDir = folder.path()}, false};
};

TEST_F(Desktop, BackgroundWritesKeepTheirOrderAndAreAllDoneAtTheEnd) {
    {
        BackgroundFiles files{*host.platform().files, *host.platform().log};
        for (const char* bytes : {"1", "2", "3"}) files.write("save", bytes);
        EXPECT_EQ(files.read("save"), "3");
        for (const char* bytes : {"4", "5"}) files.write("save", bytes);
    }
    EXPECT_EQ(folder.read("save"), "5");
}

TEST_F(Desktop, AFailedBackgroundWriteIsLoggedAndTheNextOneThrows) {
    DiskFiles disk{folder.path() / "data"};
    BackgroundFiles files{disk, *host.platform().log};
    files.write("save", "1");
    std::filesystem::remove_all(disk.folder());

    files.write("save", "2");
    EXPECT_FALSE(files.exists("save"));
    EXPECT_THAT(host.logLines(), testing::ElementsAre(testing::StartsWith("save could not be written")));
    EXPECT_THROW(files.write("save", "3"), std::runtime_error);
}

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
