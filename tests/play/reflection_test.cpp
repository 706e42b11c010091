/*
 * Drives the reflection functions through tables of cases: choosing the two markers that stand for
 * the struck surface, mirroring the earlier position, and turning an aim that would lead into the
 * surface. The tests share no state, and a failing row is named by its text.
 */
#include "play/reflection.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    // Stays below the shift of about 5.7e-4 between (-0.0024, 0.0036) and its rounding (-0.002,
    // 0.004), so the row "to the thousandth" fails on an unrounded result.
    EXPECT_LT(glm::distance(actual, expected), 3.5e-4f) << what << ": " << actual.x << ", " << actual.y;
}

// Near an inner marker the piece starts at that marker and runs to the side of the contact: 1.9 is
// nearest to 2 and lies before it, which gives 2 and 1. At both ends the order stays ascending.
TEST(Reflection, ChoosesThePieceOfAMirror) {
    const std::vector<Vec2> markers{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const struct {
        const char* what;
        Vec2 contact;
        Piece piece;
    } cases[]{
        {"on the first marker", {0, 0}, {0, 1, true}},
        {"on the last", {3, 0}, {3, 2, true}},
        {"on an inner one: the chord across it", {1, 0}, {0, 2, true}},
        {"near the first", {-0.2f, 0.1f}, {0, 1}},
        {"near the last", {2.9f, 0}, {2, 3}},
        {"just before an inner one", {1.9f, 0}, {2, 1}},
        {"abreast of an inner one: onwards", {1, 0.1f}, {1, 2}},
        {"midway between two: the earlier is the nearest", {1.5f, 0}, {1, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(mirrorPiece(markers, c.contact), c.piece) << c.what;
}

TEST(Reflection, ChoosesThePieceOfACrystal) {
    const std::vector<Vec2> m{{-2, 0}, {-1, 1}, {0, 1.5f}, {1, 1}, {2, 0}};
    const struct {
        const char* what;
        Vec2 contact;
        // Index of the struck segment's first marker; the call below passes the one after it as
        // well.
        int segment;
        Piece piece;
    } cases[]{
        {"on the tip: across it", m[2], 1, {1, 3, true}},
        {"on a shoulder: onwards", m[1], 0, {1, 2, true}},
        {"near a segment's end", {-1.1f, 0.9f}, 0, {1, 0}},
        {"near a segment's start", {-0.9f, 1.05f}, 1, {1, 2}},
        {"nearest to a marker of another segment", {0.9f, 1}, 1, {3, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crystalPiece(m, c.contact, {m[c.segment], m[c.segment + 1]}), c.piece) << c.what;
}

TEST(Reflection, MirrorsWhereTheZorbelCameFrom) {
    const struct {
        const char* what;
        Vec2 from, to, center, previous;
        bool refracts;
        Vec2 reflected;
    } cases[]{
        {"level", {0, 0}, {1, 0}, {0, 0}, {-3, -4}, false, {3, -4}},
        {"drawn the other way", {1, 0}, {0, 0}, {0, 0}, {-3, -4}, false, {3, -4}},
        {"refraction", {0, 0}, {1, 0}, {0, 0}, {-3, -4}, true, {-3, 4}},
        {"diagonal, off the origin", {0, 0}, {1, 1}, {1, 2}, {-1, 2}, false, {1, 4}},
        {"to the thousandth", {0, 0}, {1, 0}, {0, 0}, {0.0024f, 0.0036f}, false, {-0.002f, 0.004f}},
    };
    // It is the offset from the centre that gets mirrored: in the diagonal row (-1, 2) lies (-2,
    // 0) from (1, 2), which turns into (0, 2) and lands on (1, 4).
    for (const auto& c : cases)
        expectNear(reflectedPoint(c.previous, c.center, reflectionFrameAngle(c.from, c.to, c.refracts)),
                   c.reflected, c.what);
}

// A mirror lets an aim towards the contact pass when the heading already leads away from it,
// whereas a solid crystal turns such an aim back, as the third and fifth rows show.
TEST(Reflection, AlwaysLeadsAwayFromTheSurface) {
    const struct {
        const char* what;
        Vec2 aim, contact, heading;
        bool solid;
        Vec2 direction;
    } cases[]{
        {"a plain bounce is left alone", {3, 4}, {0, -0.16f}, {3, -4}, false, {3, 4}},
        {"end-on into a mirror", {1, 0}, {0.16f, 0}, {1, 0}, false, {-1, 0}},
        {"a mirror drawn behind the centre", {0, -1}, {0, -0.05f}, {0, 1}, false, {0, -1}},
        {"into a crystal's corner", {1, -0.2f}, {0, -0.16f}, {1, -1}, true, {1, 1}},
        {"back into a crystal that it is leaving", {0, -1}, {0, -0.16f}, {1, 1}, true, {0, 1}},
        {"no aim, through the centre", {0, 0}, {0, 0}, {2, 0}, false, {-1, 0}},
        {"no aim, at rest", {0, 0}, {0, 0}, {0, 0}, false, {0, 1}},
    };
    for (const auto& c : cases)
        expectNear(normalized(targetClearOfSurface(c.aim, {{}, c.contact, c.heading}, c.solid)),
                   normalized(c.direction), c.what);
}

}  // namespace
}  // namespace zorbel
