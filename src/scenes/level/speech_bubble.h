#pragma once

#include "scenes/widgets.h"

namespace zorbel {

/// A pane of glass that closes around its text. It takes no presses, and turns see-through while the Zorbel
/// is behind it. Its node stands at the middle of its bottom edge, and is hidden at first.
struct SpeechBubble {
    Node& node;
    /// The pane, for pictures in its padding.
    Node& glass;
    Text& text;

    /// Adds a bobbing arrow below it, `x` from its middle.
    void addPointer(float x = 0) const;
};

/// `padding` lies between the text and the pane's edges.
SpeechBubble addSpeechBubble(Node& parent, std::string_view name, Node& zorbel, const Margins& padding);

/// Gives a bubble an animator that pops it up, holds it for a while, takes it away and rests in "Idle".
void addBriefAppearance(Node& bubble, float seconds);
/// The same for an aid's bubble, which in presentation mode stays until it is told to go idle. A presentation
/// ends in "Idle1" and a refusal in "Idle2".
void addAidAppearance(Node& bubble);

}  // namespace zorbel
