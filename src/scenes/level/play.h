#pragma once

#include <string_view>

namespace zorbel {

struct LevelScene;

/// The symbols of the two aids, and the one that their bubbles show in a refusal.
inline constexpr std::string_view kSlowSymbol = "aid_slow";
inline constexpr std::string_view kDeleteSymbol = "aid_delete";
inline constexpr std::string_view kRefusalSymbol = "aid_refused";
/// The centres of the two aid buttons, as fractions of the bottom band's width.
inline constexpr float kSlowButtonX = 0.15f;
inline constexpr float kDeleteButtonX = 0.85f;

/// The Zorbel, the pen, the frame, the FAST sign, the counters and the undo. Needs the bands.
void buildPlay(LevelScene& scene);
void wirePlay(LevelScene& scene);

/// The SLOW and delete buttons. Needs the bands.
void buildAids(LevelScene& scene);
void wireAids(LevelScene& scene);

}  // namespace zorbel
