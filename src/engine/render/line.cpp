#include "engine/render/line.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "platform/painter.h"

namespace zorbel {
namespace {

/// A cut across the ribbon, in logical pixels.
struct Section {
    Vec2 center;
    /// From the centre to the ribbon's left edge.
    Vec2 side;
    Color color;
    float u;
};

/// The points on the screen, without those that fall on the one before.
std::vector<Vec2> distinctScreenPoints(std::span<const Vec2> points, const Affine& view) {
    std::vector<Vec2> path;
    for (const Vec2& point : points) {
        if (path.empty() || glm::distance(view(point), path.back()) > 0.5f) path.push_back(view(point));
    }
    return path;
}

/// The offset, for a half-width of 1, that joins two directions in a mitre. Sharp turns are blunted.
Vec2 mitre(Vec2 in, Vec2 out) {
    const Vec2 normal = perpendicular(normalized(in + out));
    return normal / std::max(glm::dot(normal, perpendicular(in)), 0.6f);
}

}  // namespace

void Ribbon::drawThrough(std::span<const Vec2> points, Painter& painter, const Affine& view) const {
    const std::vector<Vec2> path = distinctScreenPoints(points, view);
    if (path.size() < 2) return;

    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);

    const float opacity = node().worldOpacity();
    const bool capped = mapping == Mapping::Capped, stretched = mapping == Mapping::Stretched;
    std::vector<Section> sections;
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::size_t before = std::max<std::size_t>(i, 1), after = std::min(i + 1, path.size() - 1);
        if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
        const float t = std::min(travelled / length, 1.0f);
        const Vec2 side =
            mitre(normalized(path[before] - path[before - 1]), normalized(path[after] - path[after - 1]));
        sections.push_back({path[i], side * (glm::mix(startWidth, endWidth, t) * 0.5f * view.scale()),
                            gradient.at(t).faded(opacity), stretched ? t : 0.5f});
    }

    const float pictureWidth = stretched ? length : std::max(startWidth, endWidth) * view.scale();
    painter.use(painter.canvas().picture(picture, pictureWidth), blend);
    const auto paint = [&](float widthFactor, bool white) {
        const auto band = [&](const Section& from, const Section& to) {
            const auto vertex = [&](const Section& section, float v) {
                return Vertex{section.center + section.side * (widthFactor * (1 - 2 * v)),
                              white ? kWhite.withAlpha(section.color.a) : section.color,
                              {section.u, v}};
            };
            // Two halves keep the picture's middle on the ribbon's middle where it tapers or turns.
            painter.quad({vertex(from, 0), vertex(to, 0), vertex(to, 0.5f), vertex(from, 0.5f)});
            painter.quad({vertex(from, 0.5f), vertex(to, 0.5f), vertex(to, 1), vertex(from, 1)});
        };
        const auto cap = [&](Section end, float u) {
            end.center += perpendicular(end.side) * (widthFactor * (1 - 2 * u));
            end.u = u;
            return end;
        };
        if (capped) band(cap(sections.front(), 0), sections.front());
        for (std::size_t i = 1; i < sections.size(); ++i) band(sections[i - 1], sections[i]);
        if (capped) band(sections.back(), cap(sections.back(), 1));
    };
    paint(1, false);
    if (core > 0) paint(core, true);
}

}  // namespace zorbel
