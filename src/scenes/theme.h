#pragma once

#include "platform/painter.h"

/// The one look that every scene shares. Lengths are canvas units: on a phone, two to a dp.
namespace zorbel::theme {

/// The width of the screen in canvas units.
inline constexpr float kCanvasWidth = 720;

// Colours.
inline constexpr Color kSpace = Color::hex("#04061A");
inline constexpr Color kInk = Color::hex("#EEF3FF");
inline constexpr Color kMutedInk = Color::hex("#9DAAD6");
/// Mirrors, and whatever invites a touch.
inline constexpr Color kCyan = Color::hex("#5FD8FF");
/// The Zorbel's own colour, and whatever is earned.
inline constexpr Color kGold = Color::hex("#FFD75E");
inline constexpr Color kViolet = Color::hex("#A58BFF");
/// Failure and refusal.
inline constexpr Color kCoral = Color::hex("#FF7D8C");

// Type. Nothing is smaller than kSmallText.
inline constexpr TextStyle kTitleText{.size = 46, .font = Font::Bold, .overflow = Overflow::Shrink};
inline constexpr TextStyle kBodyText{.size = 32};
inline constexpr TextStyle kButtonText{.size = 32, .font = Font::Bold, .overflow = Overflow::Shrink};
inline constexpr TextStyle kNumberText{.size = 34, .font = Font::Bold, .overflow = Overflow::Spill};
inline constexpr TextStyle kSmallText{.size = 24};

// Measures.
/// The least height of anything that is pressed: 44 dp.
inline constexpr float kTouchSize = 88;
/// The step in which margins and gaps are counted.
inline constexpr float kGap = 16;

// Surfaces.
/// The glass of a panel.
inline constexpr BoxStyle kPanel{.fill = Color::hex("#1A2354F0"),
                                 .fillBottom = Color::hex("#0B1030F5"),
                                 .cornerRadius = 40,
                                 .borderWidth = 2,
                                 .border = Color::hex("#8FA8FF4D"),
                                 .glowWidth = 44,
                                 .glow = Color::hex("#3A5BFF30")};
/// A row, a tile or a bubble.
inline constexpr BoxStyle kCard{.fill = Color::hex("#243070B8"),
                                .fillBottom = Color::hex("#151C4AB8"),
                                .cornerRadius = 24,
                                .borderWidth = 1.5f,
                                .border = Color::hex("#8FA8FF38")};
/// The button that the player most likely wants.
inline constexpr BoxStyle kPrimaryButton{.fill = Color::hex("#36B4F5"),
                                         .fillBottom = Color::hex("#2560E0"),
                                         .cornerRadius = 100,
                                         .borderWidth = 2,
                                         .border = Color::hex("#B5ECFF99"),
                                         .glowWidth = 22,
                                         .glow = Color::hex("#3FB5FF55")};
inline constexpr BoxStyle kButton{.fill = Color::hex("#33428F99"),
                                  .fillBottom = Color::hex("#1D276099"),
                                  .cornerRadius = 100,
                                  .borderWidth = 2,
                                  .border = Color::hex("#9DB4FF66")};

// Pictures that many things use. All but the diamond are white, to be tinted.
/// A soft round light.
inline constexpr std::string_view kGlow = "glow";
/// A bright point in a faint halo; along a ribbon, a line of light.
inline constexpr std::string_view kPointOfLight = "point_of_light";
/// A four-pointed glint.
inline constexpr std::string_view kGlint = "glint";
inline constexpr std::string_view kRing = "ring";
inline constexpr std::string_view kDiamond = "diamond";

}  // namespace zorbel::theme
