/*
 * Fits a named picture into its rectangle and paints the part that fillAmount leaves.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "platform/painter.h"

namespace zorbel {

void Image::draw(Painter& painter, const Affine& toScreen, const Rect& rect, Color tint) const {
    const Vec2 natural = painter.canvas().pictureSize(picture);
    if (natural.x <= 0) return;

    Rect place = rect;
    // The smaller ratio wins: 200 by 100 in a 100 by 100 rectangle is halved to 100 by 50.
    if (keepsAspect)
        place =
            Rect::around(rect.center(), natural * std::min(rect.size.x / natural.x, rect.size.y / natural.y));
    const float shown = std::clamp(fillAmount, 0.0f, 1.0f);
    // Place and source are cut alike, so the picture is cropped, not squeezed.
    place.size.x *= shown;
    painter.picture(picture, toScreen, place, tint, blend, {{0, 0}, {shown, 1}});
}

}  // namespace zorbel
