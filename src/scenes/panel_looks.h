#pragma once

#include "scenes/panel_card.h"

/// The looks of the pause, retry and complete panels, without their scripts: the level and the second
/// introduction each add their own and bind the buttons. Hide a button that a scene does not offer; the card
/// closes up at either end.
namespace zorbel {

struct PauseCard {
    Button& resume;
    Button& retry;
    Button& mainMenu;
    Button& quit;
};
/// `top` places the card as `PanelLook::top` does.
PauseCard addPauseCard(Node& panel, float top = PanelLook{}.top);

/// Its buttons are placed by the panel's script.
struct RetryCard {
    PanelCard card;
    Button& mainMenu;
    Button& undo;
    Button& retry;
    /// The picture of a video on the undo button.
    Image& undoSymbol;
};
RetryCard addRetryCard(Node& panel);

/// It has no buttons yet, and leaves the darkening to the dimmer.
PanelCard addCompleteCard(Node& panel, std::string_view title);

}  // namespace zorbel
