/*
 * Draws each speck of a strewn pattern as one tinted rectangle, wrapped into the node's area,
 * skipped when out of view and dimmed by its twinkle.
 */
#include "engine/render/scatter.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/painter.h"
#include "platform/screen.h"

namespace zorbel {

void Scatter::draw(Painter& painter, const Affine& view) const {
    const float opacity = node().worldOpacity();
    // The search for the widest speck below needs at least one speck.
    if (specks.empty() || opacity <= 0) return;

    const Affine toScreen = view * transform().toDrawnWorld();
    const float frameWidth = 1.0f / static_cast<float>(variants);
    const float widest = std::ranges::max(specks, {}, &Speck::size).size * toScreen.scale();
    // Grown by the widest speck on every side, so that one whose middle lies just off screen is
    // still drawn.
    const Rect inView{Vec2{-widest}, world().platform().screen->size + 2 * widest};
    const float now = world().time.realNow();
    painter.use(painter.canvas().picture(picture, widest / frameWidth), blend);

    float phase = 0;
    for (const Speck& speck : specks) {
        // Steps before the visibility test, so a speck keeps its phase whichever others are in
        // view.
        phase += 137.5f;  // the golden angle keeps the twinkles out of step
        // With size 10 and no offset, position 6 gives fract(1.1) = 0.1, then -0.4, so it wraps to
        // -4.
        const Vec2 place = (glm::fract(speck.position / size + 0.5f - textureOffset) - 0.5f) * size;
        if (!inView.contains(toScreen(place))) continue;

        const float dip = speck.twinkle * (directionOf(phase + 360 * now / speck.period).x + 1) / 2;
        const float u = static_cast<float>(speck.variant) * frameWidth;
        painter.rectangle(toScreen, Rect::around(place, Vec2{speck.size}),
                          speck.color.faded(opacity * (1 - dip)), {u, 0}, {u + frameWidth, 1});
    }
}

}  // namespace zorbel
