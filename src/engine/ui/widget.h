#pragma once

#include "engine/scene/component.h"

namespace zorbel {

/// An interface component with work to do every frame, paused or not.
class Widget : public Component {
public:
    /// Lets real seconds pass; for the engine.
    virtual void advance(float seconds) = 0;

protected:
    Widget() : Component(listOf<Widget>()) {}
};

}  // namespace zorbel
