#pragma once

#include <string_view>

/// The level's speech bubbles. Each has a text below it, and takes itself off the screen after a while.
namespace zorbel {

class Node;

/// The bool of an aid's bubble that keeps it up as a tutorial, instead of briefly for a refusal.
inline constexpr std::string_view kPresentationMode = "presentationMode";

/// What a bounce is worth on a crystal, and in the comfort zone.
inline constexpr std::string_view kCrystalBounceText = "1 crystal bounce\n=\n3 reflections";
inline constexpr std::string_view kComfortBounceText = "1 comfort bounce\n=\n2 reflections";
inline constexpr std::string_view kOneMirrorHint = "Only 1 mirror at a time";

/// Shows a bubble with a text. One that already shows only changes its text.
void showBubble(Node& bubble, std::string_view text);
/// The same for the hint bubble, whose parent hides with it.
void showHint(Node& bubble, std::string_view text);
/// The same for an aid's bubble, with a picture for the image below `symbol`.
void showRefusal(Node& bubble, Node& symbol, std::string_view picture, std::string_view text);

/// Why the player cannot pay a price. Diamonds collected in this level do not count yet.
std::string_view tooFewDiamondsText(float price);

}  // namespace zorbel
