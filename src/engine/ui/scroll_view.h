#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace zorbel {

/// Lets the player drag, fling and wheel a tall rectangle up and down behind its node, the viewport.
class ScrollView final : public Widget {
public:
    /// A child, anchored and pivoted at its top; the view writes its anchored y.
    Ref<UiRect> content;

    /// 1 at the top of the content, 0 at its bottom.
    float value() const;
    void setValue(float value);
    /// The fraction of the content that fits in the viewport, at most 1.
    float visibleFraction() const;

    // For the engine. Distances are logical pixels, upwards.
    /// A finger lands. True if that stops a fling, in which case it presses nothing.
    bool grab();
    void drag(float pixels);
    void letGo() { held_ = false; }
    void turnWheel(float notches);
    void advance(float seconds) override;

private:
    void onDisable() override;
    float range() const;

    /// How far the content has been moved up, in canvas units, and how fast.
    float offset_ = 0;
    float velocity_ = 0;
    float dragged_ = 0;
    bool held_ = false;
};

/// Shows where a scroll view stands, and lets code move it.
class Scrollbar final : public Widget {
public:
    Ref<ScrollView> view;
    /// A child that fills the bar; it is shortened to the part that shows, and hidden when all does.
    Ref<UiRect> handle;

    /// 1 at the top, 0 at the bottom.
    float value() const { return view->value(); }
    void setValue(float value) { view->setValue(value); }

    void advance(float seconds) override;
};

}  // namespace zorbel
