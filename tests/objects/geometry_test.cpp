/*
 * Compares the point lists computed for crystals and diamond layouts with literal coordinates.
 * Each test hands its lists to one shared helper, which matches them point by point, so the same
 * points in another order fail.
 */
#include <gtest/gtest.h>

#include "objects/diamond_layout.h"
#include "objects/gate.h"
#include "objects/hexagon.h"

namespace zorbel {
namespace {

template <class Points>
void expectPoints(const Points& actual, const std::vector<Vec2>& expected) {
    // Ends only this helper, not the calling test, when the sizes differ, and so keeps the loop
    // from reading past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << "point " << i;
    }
}

TEST(CrystalShapes, StandOnTheFrameAndPointInwards) {
    expectPoints(gateShape({3, 1}, 0.6f / 0.13f, 0.5f).h,
                 {{3, 0.35f}, {2.4f, 0.2f}, {1.5f, 1}, {2.4f, 1.8f}, {3, 1.65f}});
    expectPoints(hexagonShape(HexagonSide::Down, {-3, -5}, {-3, 5}).h,
                 {{-0.315f, -5}, {-0.45f, -3.25f}, {0, -1.5f}, {0.45f, -3.25f}, {0.315f, -5}});
    // An area whose middle is at -1 still places its hexagons from +1.
    expectPoints(hexagonShape(HexagonSide::Up, {-3, -6}, {-3, 4}).h,
                 {{-0.36f, 4}, {-0.45f, 4.75f}, {0, 3.5f}, {0.45f, 4.75f}, {0.36f, 4}});
}

TEST(DiamondLayout, PlacesTheClusterTheBeltsAndTheCascade) {
    const Rect area{{-1, -4}, {2, 8.4f}};
    expectPoints(diamondCluster(area, 0.25f), {{0, -2}, {-1, -2.5f}, {1, -2.5f}, {0, -3}});
    expectPoints(diamondBelts(area, 0.4f, 2, false), {{-1.3f, 2}, {0, 2}, {-1.3f, 3}, {0, 3}});
    expectPoints(diamondBelts(area, 0.4f, 1, true), {{-1.3f, 3}, {0.65f, 0.75f}});
    // The area that yields belts at 0.4 yields none at 1.1, and the result is then an empty list.
    EXPECT_TRUE(diamondBelts(area, 1.1f, 1, false).empty());
}

}  // namespace
}  // namespace zorbel
