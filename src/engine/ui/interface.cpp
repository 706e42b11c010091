/*
 * Walks the node trees below a world's canvases to draw them, to have their pictures and glyphs
 * made ahead, to gather where presses land, and to list texts and buttons. What an element takes
 * from its ancestors, such as opacity, clip and placement, is handed down the recursion, so
 * siblings don't affect each other. Drawing visits a parent before its children and back canvases
 * first; gathering targets runs exactly the other way, so the first target that contains a point
 * is the topmost there. The functions at the end rely on that order when they search the list.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "platform/painter.h"

namespace zorbel {
namespace {

/// The live ones, from back to front.
std::vector<UiCanvas*> canvasesOf(World& world) {
    std::vector<UiCanvas*> canvases;
    world.forEach<UiCanvas>([&](UiCanvas& canvas) { canvases.push_back(&canvas); });
    // Nodes are numbered in the order the scene makes them.
    std::ranges::sort(canvases, {}, [](const UiCanvas* canvas) {
        // Order decides first and the serial breaks ties, so of two canvases with equal order the
        // later one lies in front. Order 1 with serial 9 still comes before order 2 with serial 3.
        return std::pair{canvas->order, canvas->node().serial()};
    });
    return canvases;
}

/// What an element inherits from its ancestors when it is drawn.
struct Inherited {
    float opacity = 1;
    /// The shrinking of pressed buttons, in logical pixels.
    Affine squeeze;
    std::optional<Rect> clip;
};

// Takes `inherited` by value: what this element changes reaches its children but not its siblings
// or its parent.
void drawElement(const Node& node, Painter& painter, Inherited inherited) {
    inherited.opacity *= node.opacity;
    // An inactive or wholly transparent node, or one without a rectangle, ends the walk here, and
    // its children go undrawn with it.
    const UiRect* rect = node.active() && inherited.opacity > 0 ? node.find<UiRect>() : nullptr;
    if (!rect) return;

    const Affine placed = rect->toScreen();
    const Rect local = rect->localRect();
    // Bounds ignore the squeeze. Empty ones never cause the early return below, because an element
    // without a size may still have children that show.
    const Rect bounds = placed.bounds(local);
    // A list's rows that have scrolled out of sight cost nothing.
    if (inherited.clip && !bounds.empty() && inherited.clip->intersection(bounds).empty()) return;

    const UiRect::Parts& parts = rect->parts();
    Color tint = kWhite.withAlpha(inherited.opacity);
    if (!parts.buttons.empty()) {
        const Button& button = *parts.buttons.front();
        const float scale = button.drawnScale();
        // Scales about the button's centre, which must stay where it is. With the centre at x =
        // 200 and a scale of 0.9 the shift is 20, so 200 maps to 180 + 20 = 200 and an edge at 100
        // maps to 110. The new squeeze stands on the right so that it applies before those of
        // buttons further up.
        inherited.squeeze = inherited.squeeze * Affine::from(bounds.center() * (1 - scale), 0, Vec2{scale});
        // Colours this node's own graphics; children inherit the opacity and the squeeze but not
        // this tint.
        tint = tint * button.tint();
    }
    // Drawn before the children, which therefore lie on top.
    for (const Graphic* graphic : parts.graphics) {
        if (graphic->enabled())
            graphic->draw(painter, inherited.squeeze * placed, local, graphic->color * tint);
    }

    // Kept so that it can be put back after the children. A clip inside a clip can only shrink: x
    // from 0 to 100 outside and 60 to 150 here leaves 60 to 100.
    const std::optional<Rect> outerClip = inherited.clip;
    if (rect->clipsChildren)
        painter.setClip(inherited.clip = outerClip.value_or(bounds).intersection(bounds));
    for (const auto& child : node.children()) drawElement(*child, painter, inherited);
    // The painter holds its clip between calls, so without this the siblings drawn next would be
    // cut to this element too.
    if (rect->clipsChildren) painter.setClip(outerClip);
}

/// Passes on what would be made for drawing to the canvas's preparing, and draws nothing.
class Rehearsal final : public Canvas {
public:
    // Keeps a reference, so the canvas must outlive the rehearsal.
    explicit Rehearsal(Canvas& canvas) : canvas_(canvas) {}

    /// The canvas has refused something in this frame.
    bool stopped() const { return stopped_; }

    // Real measures are passed through here and below, so that graphics work out the same sizes,
    // and so ask for the same pictures and glyphs, as in true drawing.
    float pixelRatio() const override { return canvas_.pixelRatio(); }
    void clear(Color) override {}
    void setClip(std::optional<Rect>) override {}
    void drawTriangles(Texture, Blend, std::span<const Vertex>, std::span<const int>) override {}
    Texture picture(std::string_view name, float width) override {
        // Once set, the flag stays set, and the short circuit keeps further requests from reaching
        // the canvas.
        stopped_ = stopped_ || !canvas_.preparePicture(name, width);
        return Texture::None;
    }
    Vec2 pictureSize(std::string_view name) override { return canvas_.pictureSize(name); }
    Glyph glyph(Font font, char character, int pixels) override {
        stopped_ = stopped_ || !canvas_.prepareGlyph(font, character, pixels);
        return {};
    }
    float advance(Font font, char character) override { return canvas_.advance(font, character); }

private:
    Canvas& canvas_;
    bool stopped_ = false;
};

/// Like drawElement, but for every element, and as it looks at rest.
void prepareElement(const Node& node, Painter& painter, const Rehearsal& rehearsal) {
    // Asks for doomed rather than inactive, so hidden elements are prepared while those on their
    // way out are not.
    const UiRect* rect = node.doomed() ? nullptr : node.find<UiRect>();
    if (!rect) return;
    const Affine placed = rect->toScreen();
    for (const Graphic* graphic : node.findAll<Graphic>()) {
        // Tested before each graphic. After a refusal the recursion still unwinds through the
        // remaining nodes, but none of them draws.
        if (rehearsal.stopped()) return;
        graphic->draw(painter, placed, rect->localRect(), kWhite);
    }
    for (const auto& child : node.children()) prepareElement(*child, painter, rehearsal);
}

/// What a node passes on to the targets below it.
struct Reach {
    /// Where its rectangle lies in its own units, and their map to logical pixels.
    Rect rect;
    Affine toScreen;
    float opacity = 1;
    /// Far beyond any screen, for elements that no ancestor clips.
    Rect clip = Rect::around({}, Vec2{1e7f});
    unsigned animatorRevisions = 0;
    // The innermost list wins: below a list within a list, this is the serial of the inner one.
    std::uint64_t list = 0;
};

/// What of a node's components the pointer cares about, in one look at them.
struct PressParts {
    const UiRect* rect = nullptr;
    const Button* button = nullptr;
    bool list = false;
    bool takesPresses = false;
    unsigned animatorRevisions = 0;
};

// Without a rectangle the result is empty, and callers treat a null `rect` as the end of that
// branch.
PressParts pressPartsOf(const Node& node) {
    PressParts parts{.rect = node.find<UiRect>()};
    if (!parts.rect) return parts;
    const UiRect::Parts& own = parts.rect->parts();
    parts.button = own.buttons.empty() ? nullptr : own.buttons.front();
    parts.list = !own.lists.empty();
    for (const Graphic* graphic : own.graphics)
        parts.takesPresses |= graphic->live() && graphic->takesPresses;
    for (const Button* button : own.buttons) parts.takesPresses |= button->live();
    for (const ScrollView* list : own.lists) parts.takesPresses |= list->live();
    // A sum is enough, since it is compared with an earlier sum just to notice that some animator
    // has moved on.
    for (const Animator* animator : own.animators) parts.animatorRevisions += animator->revision();
    return parts;
}

/// Lists a node's targets, and then its own, after those of the later children which lie on top of them.
void collectTargets(Node& node, const Reach& above, std::vector<PressTarget>& targets) {
    // An inactive node gets empty parts, whose null rectangle drops it and everything below it.
    const PressParts parts = node.active() ? pressPartsOf(node) : PressParts{};
    const UiRect* rect = parts.rect;
    if (!rect) return;
    const Vec2 size = rect->sizeWithin(above.rect.size);
    // The rectangle is laid out around the pivot as origin: a pivot of (0.5, 0.5) and a size of
    // 100 by 40 put its corner at (-50, -20). That is why the origin of `toScreen` can serve as
    // the pivot's place on screen.
    Reach below{.rect = {-rect->pivot * size, size},
                .toScreen = rect->toScreenWithin(above.toScreen, above.rect),
                .opacity = above.opacity * node.opacity,
                .clip = above.clip,
                .animatorRevisions = above.animatorRevisions + parts.animatorRevisions,
                .list = parts.list ? node.serial() : above.list};

    // A low button takes presses beyond what it shows. One 30 high with a least height of 44 gains
    // 7 above and 7 below, in its own units and before the clip is applied.
    Rect reach = below.rect;
    if (parts.button && reach.size.y < parts.button->leastPressHeight)
        reach = Rect::around(reach.center(), {reach.size.x, parts.button->leastPressHeight});
    const Rect bounds = below.clip.intersection(below.toScreen.bounds(reach));
    if (rect->clipsChildren) below.clip = bounds;

    // Later children are drawn on top, so they are listed first, and the node itself comes after
    // them all.
    for (const auto& child : node.children() | std::views::reverse) collectTargets(*child, below, targets);
    // Must follow the children: a parent that takes no presses, or has no area in view, can still
    // hold children that do.
    if (bounds.empty() || !parts.takesPresses) return;
    targets.push_back({.node = &node,
                       .serial = node.serial(),
                       .reach = bounds,
                       .opacity = below.opacity,
                       .pivot = below.toScreen.origin,
                       .scale = above.toScreen.scale(),
                       .interactable = !parts.button || parts.button->interactable,
                       .animatorRevisions = below.animatorRevisions,
                       .list = below.list,
                       .answersBackKey = parts.button && parts.button->answersBackKey});
}

/// The first text on or below a node that shows something.
std::string labelOf(const Node& node) {
    for (const Text* text : node.findAllBelow<Text>()) {
        if (text->live() && !text->text.empty()) return text->text;
    }
    return {};
}

// A node with a live button yields one item, even if it holds a text too. The walk goes on below a
// button, so an active text that gave it its label is listed on its own as well.
void describe(const Node& node, std::vector<UiItem>& items) {
    const UiRect* rect = node.active() ? node.find<UiRect>() : nullptr;
    if (!rect) return;
    if (const Button* button = node.find<Button>(); button && button->live()) {
        items.push_back({node.name, labelOf(node), rect->screenRect(), true, button->interactable});
    } else if (const Text* text = node.find<Text>(); text && text->live()) {
        items.push_back({node.name, text->text, rect->screenRect()});
    }
    for (const auto& child : node.children()) describe(*child, items);
}

}  // namespace

void drawInterface(World& world, Painter& painter) {
    for (const UiCanvas* canvas : canvasesOf(world)) drawElement(canvas->node(), painter, {});
}

// Graphics draw to the painter, which draws to the rehearsal, which asks the real canvas to
// prepare. No place is kept between calls: after a false, the next call starts again from the
// first root.
bool prepareInterface(World& world, Canvas& canvas) {
    Rehearsal rehearsal{canvas};
    Painter painter{rehearsal};
    for (const auto& root : world.roots()) {
        if (const UiCanvas* top = root->find<UiCanvas>()) prepareElement(top->node(), painter, rehearsal);
        if (rehearsal.stopped()) return false;
    }
    return true;
}

// The scale's tolerance is relative, the opacity's absolute: at a scale of 2 a difference up to
// 0.004 passes. The `<=` lets a scale of 0 match itself. `reach` is not compared, so a change in
// clipping alone goes unnoticed.
bool PressTarget::unchangedSince(const PressTarget& then) const {
    constexpr float kPixel = 0.5f, kShare = 0.002f;
    return serial == then.serial && interactable == then.interactable &&
           animatorRevisions == then.animatorRevisions && std::abs(opacity - then.opacity) < kShare &&
           std::abs(scale - then.scale) <= kShare * scale && glm::distance(pivot, then.pivot) < kPixel;
}

std::vector<PressTarget> pressTargets(World& world) {
    std::vector<PressTarget> targets;
    pressTargets(world, targets);
    return targets;
}

void pressTargets(World& world, std::vector<PressTarget>& targets) {
    targets.clear();
    // Reversed, so that the targets of the front canvas come first.
    for (const UiCanvas* canvas : canvasesOf(world) | std::views::reverse) {
        collectTargets(canvas->node(), {}, targets);
    }
}

// The result points into `targets` and is good only while that vector lives unchanged.
const PressTarget* targetAt(const std::vector<PressTarget>& targets, Vec2 pixel) {
    const auto hit = std::ranges::find_if(
        targets, [&](const PressTarget& target) { return target.reach.contains(pixel); });
    return hit == targets.end() ? nullptr : &*hit;
}

const PressTarget* backKeyTarget(const std::vector<PressTarget>& targets) {
    const auto answering = std::ranges::find_if(targets, &PressTarget::answersBackKey);
    if (answering == targets.end()) return nullptr;
    // Searches just the targets in front of the answering one. Both are upright rectangles, so
    // holding two opposite corners means covering it whole: 0 to 100 covers 10 to 50, while 0 to
    // 30 does not. If none covers it, the search ends at `answering` itself.
    const auto cover = std::ranges::find_if(targets.begin(), answering, [&](const PressTarget& above) {
        const Rect& under = answering->reach;
        return above.reach.contains(under.origin) && above.reach.contains(under.origin + under.size);
    });
    return &*(cover == answering ? answering : cover);
}

Node* elementAt(World& world, Vec2 pixel) {
    const std::vector<PressTarget> targets = pressTargets(world);
    const PressTarget* hit = targetAt(targets, pixel);
    // Hands out the node, not the target, which goes away with the local vector.
    return hit ? hit->node : nullptr;
}

std::vector<UiItem> describeInterface(World& world) {
    std::vector<UiItem> items;
    for (const UiCanvas* canvas : canvasesOf(world)) describe(canvas->node(), items);
    return items;
}

}  // namespace zorbel
