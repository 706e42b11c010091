#include "scenes/panel_card.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "platform/screen.h"

namespace zorbel {
namespace {

/// Below where the look puts the card's top edge.
constexpr Vec2 kCardOffset{0, -112};
/// The height of the tallest card with its offer, and the share of the canvas's height that it may take.
constexpr float kTallestCard = 660;
constexpr float kRoomForCard = 0.48f;

constexpr float kCardWidth = 600;
constexpr float kMedallionSize = 84;
/// From the card's top edge to the title's anchor, and from the last button to its bottom edge.
constexpr float kTopPadding = 26;
constexpr float kBottomPadding = 44;
constexpr float kNoteHeight = 40;

/// Canvas units to one of the buttons' own.
constexpr float kButtonScale = 1.4f;
constexpr float kButtonWidth = 360;
constexpr float kPlainHeight = 63;
constexpr float kPrimaryHeight = 78;

/// Pale, because an offer's label is pure red.
constexpr BoxStyle kOfferButton{.fill = Color::hex("#FFFFFF"),
                                .fillBottom = Color::hex("#D3D8F8"),
                                .cornerRadius = 100,
                                .borderWidth = 2,
                                .border = kWhite,
                                .glowWidth = 18,
                                .glow = theme::kViolet.withAlpha(0.3f)};
/// An offer that cannot be taken has a grey label, and its face sinks into the glass behind it.
constexpr Color kUnavailableOffer = Color::hex("#6F86FF24");

/// Stacks the note and the buttons under the title, and closes the glass around them.
class CardLayout final : public Widget {
public:
    explicit CardLayout(const PanelCard& card) : card_(card) {}

    void advance(float /*seconds*/) override {
        const UiRect& title = rectOf(card_.title);
        float y = title.anchoredPosition.y - title.height() / 2 - kTopPadding;
        rectOf(card_.note).anchoredPosition.y = y;
        if (!card_.note.text.empty()) y -= kNoteHeight + theme::kGap / 2;

        float top = std::numeric_limits<float>::lowest();
        float bottom = std::numeric_limits<float>::max();
        for (const auto& child : card_.buttons.children()) {
            if (!child->active()) continue;
            UiRect& button = rectOf(*child);
            // The scripts' positions stray a little to the sides.
            button.pivot.x = 0.5f + button.anchoredPosition.x / button.width();
            top = std::max(top, button.anchoredPosition.y + button.height() / 2);
            bottom = std::min(bottom, button.anchoredPosition.y - button.height() / 2);
        }
        const float origin = y - theme::kGap - top * kButtonScale;
        rectOf(card_.buttons).anchoredPosition.y = origin;
        rectOf(node()).setHeight(kBottomPadding - origin - bottom * kButtonScale);
    }

private:
    PanelCard card_;
};

/// A card shrinks to fit a short screen, such as a tablet's, as far as its buttons stay a finger tall.
float cardScale(const UiCanvas& canvas) {
    const float unitsPerDp = canvas.world().platform().screen->pixelsPerDp() / canvas.scaleFactor();
    const float smallest = 44 * unitsPerDp / theme::kTouchSize;
    return std::min(1.0f, std::max(smallest, canvas.height() * kRoomForCard / kTallestCard));
}

/// Wide enough to frame the medallion, and short of the Zorbel's story, which ends just above the card.
constexpr float kRaysSize = 250;

/// Rays that turn behind the medallion. The card hides their lower half.
void addSunrise(Node& panel, Vec2 anchor, float scale) {
    Image& rays = addImage(panel, "rays", "menu_rays", theme::kViolet.withAlpha(0.85f));
    rays.blend = Blend::Add;
    rectOf(rays).place(anchor, kCardOffset, Vec2{kRaysSize * scale});
    auto& animator = rays.node().add<Animator>();
    animator.realTime = true;
    animator.addState("Rise", 0.7f)
        .track(scaleOf(rays.node()), {{0, 0}, {0.7f, 1, Ease::Out}})
        .track(rotationOf(rays.node()), {{0, 40}, {0.7f, 0, Ease::Out}})
        .then("Turn");
    animator.addState("Turn", 50).track(rotationOf(rays.node()), {{0, 0}, {50, -360}}).loop();
}

/// Glints that leap out of the medallion as the card opens.
void addFountain(Node& card, Color color) {
    constexpr int kGlints = 18;
    constexpr float kStart = 0.15f, kEnd = 1.6f;
    Node& fountain = addElement(card, "fountain");
    rectOf(fountain).place(align::kTop, {}, {});
    auto& animator = fountain.add<Animator>();
    animator.realTime = true;
    auto& leap = animator.addState("Leap", kEnd);

    Random chance{3};
    for (int i = 0; i < kGlints; ++i) {
        Node& glint =
            addImage(fountain, "glint", theme::kGlint, mix(color, kWhite, 0.7f * chance.unit())).node();
        rectOf(glint).place(align::kCenter, {}, Vec2{chance.range(26, 56)});
        const Vec2 peak = directionOf(8 + 164 * static_cast<float>(i) / (kGlints - 1)) * Vec2{320, 190} *
                          chance.range(0.45f, 1);
        const float end = chance.range(1, kEnd);
        leap.track(xOf(glint), {{kStart, 0}, {end, peak.x, Ease::Out}})
            .track(yOf(glint), {{kStart, 0}, {0.6f * end, peak.y, Ease::Out}, {end, peak.y - 24, Ease::In}})
            .track(scaleOf(glint), {{kStart, 0}, {0.35f, 1}, {end, 0, Ease::In}});
    }
}

void addMedallion(Node& card, const PanelLook& look) {
    Box& disc = addBox(card, "medallion",
                       {.fill = mix(theme::kSpace, look.accent, 0.3f),
                        .fillBottom = Color::hex("#111842"),
                        .cornerRadius = kMedallionSize,
                        .borderWidth = 2.5f,
                        .border = look.accent,
                        .glowWidth = 30,
                        .glow = look.accent.withAlpha(0.35f)});
    rectOf(disc).place(align::kTop, {}, Vec2{kMedallionSize});
    rectOf(addImage(disc.node(), "emblem", look.emblem, look.accent)).fill(Margins::all(19));
}

Button& addCardButton(Node& buttons, std::string_view name, std::string_view label, BoxStyle face, float y,
                      float height) {
    face.borderWidth /= kButtonScale;
    face.glowWidth /= kButtonScale;
    Button& button = addButton(buttons, name, label, face);
    rectOf(button).place(align::kCenter, {0, y}, {kButtonWidth, height});
    TextStyle& style = button.node().getBelow<Text>().style;
    style.size = 24;
    style.lineSpacing = 1;
    return button;
}

}  // namespace

Button& PanelCard::addPlain(std::string_view name, std::string_view label, float y) const {
    return addCardButton(buttons, name, label, theme::kButton, y, kPlainHeight);
}

Button& PanelCard::addPrimary(std::string_view name, std::string_view label, float y) const {
    Button& button = addCardButton(buttons, name, label, theme::kPrimaryButton, y, kPrimaryHeight);
    button.node().getBelow<Text>().style.size = 28;
    return button;
}

Button& PanelCard::addOffer(std::string_view name, std::string_view label, float y) const {
    Button& button = addCardButton(buttons, name, label, kOfferButton, y, kPlainHeight);
    button.disabledColor = kUnavailableOffer;
    return button;
}

PanelCard addPanelCard(Node& panel, const PanelLook& look) {
    addPopIn(panel);
    rectOf(addVeil(panel, "veil", theme::kSpace.withAlpha(look.shade))).fill(Margins::all(-600));

    const float scale = cardScale(*panel.findAbove<UiCanvas>());
    const Vec2 anchor{0.5f, look.top};
    if (look.festive) addSunrise(panel, anchor, scale);
    Node& card = addBox(panel, "card", theme::kPanel).node();
    rectOf(card).place(anchor, kCardOffset, {kCardWidth, 0}).pivot = align::kTop;
    card.transform().localScale *= scale;
    if (look.festive) addFountain(card, look.accent);
    addMedallion(card, look);

    Node& header = addElement(card, "header");
    rectOf(header).place(align::kTop, {0, -kTopPadding}, {});
    const PanelCard parts{.title = addText(header, "title", look.title, theme::kTitleText),
                          .note = addText(card, "note", "", {.size = 28}, theme::kGold),
                          .buttons = addElement(card, "buttons"),
                          .footer = addElement(card, "footer")};
    parts.title.style.size = 40;
    rectOf(parts.title).place(align::kTop, {0, -60}, {kCardWidth - 48, 64});
    rectOf(parts.note).dock(align::kTop, {}, {kCardWidth - 48, kNoteHeight});
    rectOf(parts.buttons).place(align::kTop, {}, {});
    parts.buttons.transform().localScale *= kButtonScale;
    rectOf(parts.footer).place(align::kBottom, {}, {});
    card.add<CardLayout>(parts);
    return parts;
}

}  // namespace zorbel
