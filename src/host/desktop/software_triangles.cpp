#include "host/desktop/software_triangles.h"

#include <array>
#include <cmath>
#include <numeric>

namespace zorbel {
namespace {

using Triangle = std::array<SDL_Vertex, 3>;

/// In square pixels.
constexpr float kLargestTriangle = 256 * 256;
constexpr int kMostSplits = 6;

/// Half of a rectangle that shows the whole texture, or a glyph, the right way up. For those the copy is
/// right, and smoother than the triangles would be.
bool isHalfOfACopy(const Triangle& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const SDL_Vertex &a = t[i], &b = t[(i + 1) % t.size()];
        if ((a.position.x <=> b.position.x) != (a.tex_coord.x <=> b.tex_coord.x)) return false;
        if ((a.position.y <=> b.position.y) != (a.tex_coord.y <=> b.tex_coord.y)) return false;
    }
    return t[0].position.x == t[2].position.x || t[0].position.y == t[1].position.y;
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    using std::midpoint;
    return {{midpoint(a.position.x, b.position.x), midpoint(a.position.y, b.position.y)},
            {midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g), midpoint(a.color.b, b.color.b),
             midpoint(a.color.a, b.color.a)},
            {midpoint(a.tex_coord.x, b.tex_coord.x), midpoint(a.tex_coord.y, b.tex_coord.y)}};
}

void addInPieces(const Triangle& triangle, int splits, std::vector<SDL_Vertex>& list) {
    const auto& [a, b, c] = triangle;
    const float area = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                (b.position.y - a.position.y) * (c.position.x - a.position.x)) /
                       2;
    if (splits > 0 && area > kLargestTriangle) {
        const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
        for (const Triangle& piece : {Triangle{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}}) {
            addInPieces(piece, splits - 1, list);
        }
        return;
    }

    // Neighbours differ by far less than a texel, which is enough for them not to be taken for a rectangle.
    // Staying short of 1 also keeps the renderer from reading past the texture's edge.
    const float nudge = list.size() % 2 == 0 ? 1e-6f : 2e-6f;
    for (SDL_Vertex vertex : triangle) {
        vertex.tex_coord = {vertex.tex_coord.x * 0.99999f + nudge, vertex.tex_coord.y * 0.99999f + nudge};
        list.push_back(vertex);
    }
}

}  // namespace

std::vector<SDL_Vertex> trianglesForSoftware(std::span<const SDL_Vertex> vertices,
                                             std::span<const int> indices) {
    std::vector<SDL_Vertex> list;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        if (isHalfOfACopy(triangle)) {
            list.insert(list.end(), triangle.begin(), triangle.end());
        } else {
            addInPieces(triangle, kMostSplits, list);
        }
    }
    return list;
}

}  // namespace zorbel
