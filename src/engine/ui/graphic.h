#pragma once

#include "engine/scene/component.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace zorbel {

class Painter;

/// Something drawn in its node's UiRect. Graphics are painted in tree order, a parent beneath its children.
class Graphic : public Component {
public:
    Color color;
    /// A press on it goes no further down, even if it is not a button.
    bool takesPresses = false;

    /// `tint` is its colour with all that its node's ancestors and button do to it.
    virtual void draw(Painter& painter, const Affine& toScreen, const Rect& rect, Color tint) const = 0;
};

}  // namespace zorbel
