/*
 * Places interface rectangles by climbing from an element to its canvas: size and toScreen ask the
 * parent, while their Within forms take the parent's results from a walk down the tree. The layout
 * helpers write only anchors, pivot, position and extra size, so a moved or resized parent is
 * followed at the next query. Just the component lists of parts() are kept between calls.
 */
#include "engine/ui/ui_rect.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "platform/screen.h"

namespace zorbel {

const UiRect::Parts& UiRect::parts() const {
    const auto& components = node().components();
    // The count starts at 0, but the node holds at least this rectangle, so the first call fills
    // the lists.
    if (parts_.counted == components.size()) return parts_;
    parts_ = {.counted = components.size()};
    for (const auto& component : components) {
        const Component* own = component.get();
        if (const auto* graphic = dynamic_cast<const Graphic*>(own)) {
            parts_.graphics.push_back(graphic);
        } else if (const auto* button = dynamic_cast<const Button*>(own)) {
            parts_.buttons.push_back(button);
        } else if (const auto* animator = dynamic_cast<const Animator*>(own)) {
            parts_.animators.push_back(animator);
        } else if (const auto* list = dynamic_cast<const ScrollView*>(own)) {
            parts_.lists.push_back(list);
        }
    }
    return parts_;
}

UiRect& UiRect::place(Vec2 anchor, Vec2 position, Vec2 fixedSize) {
    anchorMin = anchorMax = anchor;
    pivot = {0.5f, 0.5f};
    anchoredPosition = position;
    extraSize = fixedSize;
    return *this;
}

UiRect& UiRect::dock(Vec2 anchor, Vec2 position, Vec2 fixedSize) {
    place(anchor, position, fixedSize).pivot = anchor;
    return *this;
}

UiRect& UiRect::fill(Margins margins) {
    // With left 10 and right 30, x becomes -10 and the extra width -40: in a parent 200 wide, the
    // element is 160 wide and its centre lies 10 left of the middle.
    place({}, Vec2{margins.left - margins.right, margins.bottom - margins.top} * 0.5f,
          -Vec2{margins.left + margins.right, margins.bottom + margins.top});
    // Comes after place, which puts both anchors at the same point.
    anchorMax = {1, 1};
    return *this;
}

Vec2 UiRect::size() const {
    // A fixed size is returned without asking the parent, which ends the climb early.
    return anchorMin == anchorMax ? extraSize : sizeWithin(parentRect().size());
}

Vec2 UiRect::sizeWithin(Vec2 parentSize) const {
    return anchorMin == anchorMax ? extraSize : parentSize * (anchorMax - anchorMin) + extraSize;
}

Affine UiRect::toScreen() const {
    const UiRect& parent = parentRect();
    return toScreenWithin(parent.toScreen(), parent.localRect());
}

Affine UiRect::toScreenWithin(const Affine& parentToScreen, const Rect& parentRect) const {
    // The pivot's share of the way between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle.
    const Vec2 anchor = parentRect.origin + parentRect.size * glm::mix(anchorMin, anchorMax, pivot);
    const Transform& own = transform();
    return parentToScreen * Affine::from(anchor + anchoredPosition + Vec2{own.localPosition},
                                         own.localRotation, own.localScale);
}

std::array<Vec2, 4> UiRect::screenCorners() const {
    const Affine map = toScreen();
    const Rect rect = localRect();
    return {map(rect.origin), map({rect.left(), rect.top()}), map(rect.origin + rect.size),
            map({rect.right(), rect.bottom()})};
}

void UiRect::setScreenPosition(Vec2 pixel) {
    // The difference is in pixels and has to be turned into the parent's units before it is added.
    anchoredPosition += parentRect().toScreen().inverse().direction(pixel - screenPosition());
}

const UiRect& UiRect::parentRect() const {
    if (!node().parent()) failEmptyRef("the parent of an interface element");
    return node().parent()->get<UiRect>();
}

float UiCanvas::scaleFactor() const {
    // Only the width sets the scale: 1080 pixels over a reference of 720 give 1.5, and a height of
    // 1920 pixels is then 1280 units.
    return world().platform().screen->size.x / referenceWidth_;
}

Vec2 UiCanvas::size() const {
    return world().platform().screen->size / scaleFactor();
}

}  // namespace zorbel
