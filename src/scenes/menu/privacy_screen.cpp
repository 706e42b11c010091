/*
 * Builds the privacy panel: a scrolling card of terms, a link to the licence, two consent
 * switches, the two answers and a question about the player's age. The parts are made in the order
 * in which they need one another: the terms give their scrollbar and the switches their toggles,
 * which the agree button then refers to. The age answers get the same two toggles through
 * Consents, so there is one pair of switches behind the whole panel. The gearPanel component is
 * set up last, as it needs the greeting and the age question.
 */
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "menu/menu_holder.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/panel_parts.h"
#include "services/age_panel.h"
#include "services/link_buttons.h"
#include "services/privacy_panel.h"

namespace zorbel {
namespace {

constexpr float kWidth = 640;
constexpr Vec2 kAnswerSize{308, 96};

struct Clause {
    std::string_view heading;
    std::string_view text;
};

constexpr Clause kTerms[] = {
    {"Licence terms",
     "Zorbel is yours to play for your own enjoyment, as it is and without warranty. Diamonds belong to the "
     "game: they cannot be bought with money or exchanged for it."},
    {"Your data",
     "Your progress, your scores and the choices below are kept on this device. This version of the game "
     "sends nothing over the network."},
    {"Ads and analytics",
     "The ads are our own and come with the game. The two switches say whether ads may be chosen for you, "
     "and whether the game may note which levels you pick. Under 16, both stay off."},
    {"Changing your mind",
     "The gear button opens this page again at any time. If you disagree, the game closes."},
};

/// The two consents, as the buttons of the panel refer to them.
struct Consents {
    Toggle& ads;
    Toggle& analytics;
};

Scrollbar& addTerms(Node& sheet) {
    Node& card = addBox(sheet, "terms", theme::kCard).node();
    UiRect& rect = rectOf(card).fill({.top = 196, .bottom = 452});
    // With both side anchors in the middle the card no longer stretches sideways, so the extra
    // size becomes its whole width. Its height still follows the sheet, less 196 above and 452
    // below.
    rect.anchorMin.x = rect.anchorMax.x = 0.5f;
    rect.extraSize.x = kWidth;

    ScrollView& view = addScrollView(card, "viewport");
    rectOf(view).fill({.top = 8, .bottom = 8});
    Node& content = view.content->node();
    auto& layout = content.add<ListLayout>();
    layout.spacing = 12;
    layout.padding = {.top = 18, .bottom = 18};

    // Headings and texts go into the content one after another as separate nodes, so the list
    // layout stacks them in the order of kTerms. Their width of 576 leaves 32 free on either side
    // of the card.
    const auto addParagraph = [&](std::string_view text, Font font, Color color) {
        rectOf(
            addText(content, "clause", text, {.size = 26, .font = font, .alignment = align::kTopLeft}, color))
            .place(align::kTop, {}, {kWidth - 64, 0});
    };
    for (const Clause& clause : kTerms) {
        addParagraph(clause.heading, Font::Bold, theme::kCyan);
        addParagraph(clause.text, Font::Regular, theme::kInk);
    }

    // addScrollView gives back the view and not its bar, so the bar is looked up beneath the card.
    // The caller needs it for the agree button.
    auto& scrollbar = card.getBelow<Scrollbar>();
    scrollbar.node().add<GDPRPanelScrollbar>();
    return scrollbar;
}

void addLicenceLink(Node& sheet) {
    Button& link = addButton(sheet, "open_website", "Read the full licence terms", {.fill = kClear});
    rectOf(link).place(align::kBottom, {0, 406}, {kWidth, theme::kTouchSize});
    // The label is the button's first child; addMainButton on the title screen relies on that too.
    Text& label = link.node().child(0).get<Text>();
    label.style.size = 28;
    label.color = theme::kCyan;
    rectOf(addImage(link.node(), "icon", "menu_link", theme::kCyan))
        .place(align::kCenter, {212, 0}, {30, 30});
    link.bind(link.node().add<open_website>(), &open_website::openTheWebsiteEULA);
}

/// A row with a label and a sliding switch, `y` above the sheet's bottom.
Toggle& addSwitch(Node& sheet, std::string_view name, std::string_view label, float y) {
    Node& row = addBox(sheet, name, theme::kCard).node();
    rectOf(row).place(align::kBottom, {0, y}, {kWidth, 92});
    rectOf(addText(row, "label", label, {.size = 30, .font = Font::Bold, .alignment = align::kLeft}))
        .fill({.left = 32, .right = 150});

    Box& track = addBox(row, "track", {.cornerRadius = 28});
    rectOf(track).dock(align::kRight, {-26, 0}, {100, 54});
    Node& knob = addBox(track.node(), "knob", {.cornerRadius = 22}).node();
    rectOf(knob).place(align::kCenter, {}, {42, 42});

    // The toggle sits on the row and not on the track, so the fade in `show` takes in the label as
    // well.
    auto& toggle = row.add<Toggle>();
    toggle.pressedScale = 0.98f;
    toggle.disabledColor = kWhite;
    // The toggle's node owns all three, so they last as long as this function does.
    toggle.show = [&toggle, &track, &knob](float on) {
        track.color = mix(Color::hex("#46517F"), theme::kPrimaryButton.fill, on);
        // `on` runs from 0 to 1, and at 0.5 the knob is in the middle. At either end its centre is
        // 23 from the track's, which leaves 50 - 23 - 21 = 6 beside it, the same as the gap above
        // and below.
        knob.transform().localPosition.x = glm::mix(-23.0f, 23.0f, on);
        // Whether the switch can be changed is read only when this runs, so the fade follows at
        // the next call.
        toggle.node().opacity = toggle.interactable ? 1 : 0.4f;
    };
    return toggle;
}

template <class Answer>
void addAgeAnswer(Node& question, Node& card, const Consents& consents, std::string_view name,
                  std::string_view label, float y, void (Answer::*pressed)()) {
    // Both kinds of answer are filled in by this one template, so an Answer must have these three
    // fields under these very names. They are set before the button is bound.
    Button& button = addButton(card, name, label);
    rectOf(button).place(align::kBottom, {0, y}, {460, 96});
    auto& answer = button.node().add<Answer>();
    answer.playerAgePanel = question;
    answer.allowPersonalizedAdsToggle = consents.ads;
    answer.allowAnalyticsToggle = consents.analytics;
    button.bind(answer, pressed);
}

Node& addAgeQuestion(Node& sheet, const Consents& consents) {
    Node& question = addElement(sheet, "playerAgePanel");
    // The shade takes every press, so it goes in before the card. Added after it, the shade would
    // lie over the two answers.
    addShade(question);
    Node& card = addDialogCard(question, "card");
    rectOf(card).place(align::kCenter, {}, {580, 480});
    addPopIn(card);

    rectOf(addText(card, "question", "Are you 16 or older?", theme::kTitleText))
        .place(align::kTop, {0, -80}, {520, 70});
    rectOf(addText(card, "reason", "Under 16, personalised ads\nand analytics stay off.", {.size = 28},
                   theme::kMutedInk))
        .place(align::kTop, {0, -162}, {520, 80});
    // The answers are 112 apart and 96 tall, which leaves 16 between them.
    addAgeAnswer(question, card, consents, "playerAgePanelYesBtn", "Yes, I am 16 or older", 200,
                 &playerAgePanelYesBtn::yesBtnPressed);
    addAgeAnswer(question, card, consents, "playerAgePanelNoBtn", "No, I am under 16", 88,
                 &playerAgePanelNoBtn::noBtnPressed);
    return question;
}

void addAnswers(Node& panel, const Consents& consents, Scrollbar& terms) {
    // Half of what one button leaves of the width: (640 - 308) / 2 = 166. At -166 and 166 the
    // outer edges line up with the card of terms, and 24 stay free in the middle.
    const Vec2 place{(kWidth - kAnswerSize.x) / 2, 84};

    Button& disagree = addButton(sheetOf(panel), "iDontAgreeWithPrivacyBTN", "I don't agree");
    rectOf(disagree).place(align::kBottom, {-place.x, place.y}, kAnswerSize);
    disagree.bind(disagree.node().add<iDontAgreeWithPrivacyBTN>(),
                  &iDontAgreeWithPrivacyBTN::iDontAgreeWithPrivacyBTNPressed);

    Button& agree = addButton(sheetOf(panel), "iAgreeWithPrivacy", "I agree", theme::kPrimaryButton);
    rectOf(agree).place(align::kBottom, place, kAnswerSize);
    auto& agreement = agree.node().add<iAgreeWithPrivacy>();
    // The agree button is given the panel, both toggles and the scrollbar of the terms, while the
    // disagree button needs none of them.
    agreement.gearPanel = panel;
    agreement.allowPersonalizedAdsToggle = consents.ads;
    agreement.allowAnalyticsToggle = consents.analytics;
    agreement.upperGDPRPanelScrollbar = terms;
    agree.bind(agreement, &iAgreeWithPrivacy::iAgreeWithPrivacyPolicyBtnPressed);
}

}  // namespace

void buildPrivacyScreen(const MenuScene& scene) {
    Node& sheet = addSlidingSheet(scene.privacyPanel, "slide_out");
    rectOf(addText(sheet, "heading", "Your privacy", theme::kTitleText))
        .place(align::kTop, {0, -68}, {kWidth, 70});
    Text& greeting = addText(sheet, "heyText", "Hey! Please read this before you play.", theme::kSmallText,
                             theme::kMutedInk);
    rectOf(greeting).place(align::kTop, {0, -142}, {kWidth, 70});

    Scrollbar& terms = addTerms(sheet);
    addLicenceLink(sheet);
    // Entries in braces are worked out from left to right, so the row for ads is made first.
    // Consents holds references, and copies of it still mean the same two toggles.
    const Consents consents{addSwitch(sheet, "allowPersonalizedAdsToggle", "Allow personalised ads", 314),
                            addSwitch(sheet, "allowAnalyticsToggle", "Allow analytics", 208)};
    consents.ads.node().add<allowPersonalizedAdsToggle>();
    consents.analytics.node().add<allowAnalyticsToggle>();
    addAnswers(scene.privacyPanel, consents, terms);

    auto& panel = scene.privacyPanel.add<gearPanel>();
    panel.tapAnywhereButton = scene.tapAnywhere;
    panel.modesPanel = scene.modesPanel;
    // The question is the last thing to go into the sheet, so its shade covers the terms, the
    // switches and the answers.
    panel.playerAgePanel = addAgeQuestion(sheet, consents);
    panel.heyText = greeting;
    // Both functions call menu() when they are used and not while the scene is being built, so the
    // device's ID is the one that the menu holds at that moment.
    panel.setPanelOnScreen = [](bool open) { menu().thereIsAPanelOnTheScreen = open; };
    panel.deviceID = [] { return menu().deviceID; };
}

}  // namespace zorbel
