/*
 * Gives each of three modal panels its look through addPanelCard, and for two of them adds the
 * buttons in a fixed layout. No press is bound here: the references that come back are the
 * caller's way to wire, move or hide the buttons.
 */
#include "scenes/panel_looks.h"

namespace zorbel {

PauseCard addPauseCard(Node& panel, float top) {
    const PanelCard card = addPanelCard(
        panel, {.title = "Paused", .emblem = "panel_paused", .accent = theme::kCyan, .top = top});
    Button& resume = card.addPrimary("keep_playing_btn", "Resume", 0);
    resume.answersBackKey = true;
    // The list is evaluated from left to right, so the buttons are made from top to bottom, with
    // 75 between the three plain ones: -84, -159, -234.
    return {.resume = resume,
            .retry = card.addPlain("retryBtn", "Restart", -84),
            .mainMenu = card.addPlain("mainMenuBtn", "Main menu", -159),
            .quit = card.addPlain("exitGameBtn", "Quit game", -234)};
}

RetryCard addRetryCard(Node& panel) {
    const PanelCard card = addPanelCard(
        panel, {.title = "Level not completed", .emblem = "panel_failed", .accent = theme::kCoral});
    Button& mainMenu = card.addPlain("mainMenuBtn", "Main menu");
    Button& undo = card.addOffer("replayLast5Btn", "Undo last 5");
    rectOf(undo).setHeight(68);
    Image& symbol = addImage(undo.node(), "videoSymbol", "video_ad", theme::kCyan);
    // The level's panel puts it 168 to the left of its anchor.
    rectOf(symbol).place({0.6f, 0.5f}, {-168, 0}, {62, 42});
    Button& retry = card.addPrimary("retryBtn", "Retry");
    retry.answersBackKey = true;
    // Filled by position: three neighbours are all Button&, so a swapped pair would still compile.
    return {card, mainMenu, undo, retry, symbol};
}

PanelCard addCompleteCard(Node& panel, std::string_view title) {
    return addPanelCard(
        panel,
        {.title = title, .emblem = "panel_complete", .accent = theme::kGold, .shade = 0, .festive = true});
}

}  // namespace zorbel
