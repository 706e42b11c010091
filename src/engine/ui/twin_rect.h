#pragma once

#include "engine/ui/ui_rect.h"

namespace zorbel {

/// Shares the rectangle of another element, so that its children can lie elsewhere in the drawing order.
class TwinRect final : public UiRect {
public:
    explicit TwinRect(UiRect& original) : original_(original) { pivot = original.pivot; }

    Vec2 size() const override { return original_->size(); }
    Affine toScreen() const override { return original_->toScreen(); }
    Vec2 sizeWithin(Vec2 /*parentSize*/) const override { return size(); }
    Affine toScreenWithin(const Affine& /*parentToScreen*/, const Rect& /*parentRect*/) const override {
        return toScreen();
    }

private:
    Ref<UiRect> original_;
};

}  // namespace zorbel
