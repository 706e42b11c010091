/*
 * Holds the scene names, tags, progress kinds, animator states and layer numbers in one place. The
 * texts compare by content, so a changed letter or case breaks the match with whatever carries the
 * old text. Some constants share a name across namespaces but not a value: tags::kDiamond is
 * "spawned_diamond", while progress::kDiamond is "diamond".
 */
#pragma once

#include <string_view>

/// The fixed names by which the parts of the game find one another.
namespace zorbel {

namespace scenes {
inline constexpr std::string_view kStartUp = "startUp";
inline constexpr std::string_view kFirstIntro = "firstIntroductoryScene";
inline constexpr std::string_view kSecondIntro = "secondIntroductoryScene";
inline constexpr std::string_view kMainMenu = "mainMenu";
// A scene name and not the key of a level: keyLevelDigits gives "x" for it, where kFirstLevel
// gives "01".
inline constexpr std::string_view kLevel = "0101 Mode01 Levelx";

/// True of any scene but the menu and the two introductions.
constexpr bool isLevel(std::string_view scene) {
    // Works by exclusion, so a newly added scene counts as a level until it is named here, and
    // kStartUp counts as one too.
    return scene != kFirstIntro && scene != kSecondIntro && scene != kMainMenu;
}
}  // namespace scenes

namespace tags {
inline constexpr std::string_view kZorbel = "the_ball";
inline constexpr std::string_view kPen = "zeSwipeObject";
inline constexpr std::string_view kMarker = "the_marker";
// This text also begins the hexagon and gate segment tags, so a test by prefix would catch those
// as well; the same holds for kBreakPoint and its spent and gate forms.
inline constexpr std::string_view kSegment = "collider_segm";
inline constexpr std::string_view kBreakPoint = "break_point";
inline constexpr std::string_view kSpentBreakPoint = "break_point_to_be_destroyed";
inline constexpr std::string_view kImpactMark = "impact_mark";
inline constexpr std::string_view kTraceLine = "trace_line";

inline constexpr std::string_view kUpperHexagonSegment = "collider_segm_hex_up";
inline constexpr std::string_view kLowerHexagonSegment = "collider_segm_hex_down";
inline constexpr std::string_view kGateSegment = "collider_segm_hex_gate";
inline constexpr std::string_view kUpperHexagonMarker = "the_marker_hex_up";
inline constexpr std::string_view kLowerHexagonMarker = "the_marker_hex_down";
inline constexpr std::string_view kGateMarker = "the_marker_hex_gate";
inline constexpr std::string_view kGateLine = "crystal_line_gate";
inline constexpr std::string_view kGateBreakPoint = "break_point_gate";

inline constexpr std::string_view kDiamond = "spawned_diamond";
inline constexpr std::string_view kProgressBar = "lvlProgressSlider";
inline constexpr std::string_view kDiamondScore = "lvlDiamondScoreTextB";

inline constexpr std::string_view kNebulaPicture = "nebulaPicture";
inline constexpr std::string_view kReverseNebulaCloud = "nebulaCloud21";
inline constexpr std::string_view kNebulaCloud = "nebulaCloud22";
inline constexpr std::string_view kFastMeteor = "meteor_ellipse1";
inline constexpr std::string_view kSlowMeteor = "meteor_ellipse2";

inline constexpr std::string_view kDrawSound = "mirror_draw_sound";
inline constexpr std::string_view kFastSound = "fast_SFX";
inline constexpr std::string_view kComfortSound = "comfort_SFX";
inline constexpr std::string_view kPlanetExplosionSound = "planetExplosion_SFX";
inline constexpr std::string_view kBlackHoleSound = "blackHole_SFX";

inline constexpr std::string_view kAdManager = "AdManager";
inline constexpr std::string_view kMenuBarButton = "mainMBottomBtnPanelButton";
}  // namespace tags

/// The kinds of progress event. A level's target is one of them.
namespace progress {
inline constexpr std::string_view kReflection = "reflection";
inline constexpr std::string_view kSecond = "second";
inline constexpr std::string_view kSpeedUp = "speed_up";
inline constexpr std::string_view kDiamond = "diamond";
// The last word starts in lower case, unlike those of consumedMirror and consumedVertex; the
// spelling is part of the value.
inline constexpr std::string_view kGateAndDiamond = "gateAnddiamond";
inline constexpr std::string_view kConsumedMirror = "consumedMirror";
inline constexpr std::string_view kConsumedVertex = "consumedVertex";
}  // namespace progress

/// Animator states that scripts wait for.
namespace states {
// The agree button's script waits for this state before it closes the privacy panel.
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kDone = "iamdone";
}  // namespace states

/// Drawing layers, from back to front. The interface is drawn at kInterfaceLayer, 100.
namespace layers {
// Higher numbers cover lower ones: kZorbel at 30 is drawn over kTrail at 20. The steps of ten
// leave room for a layer in between.
inline constexpr int kBackdrop = -30;
inline constexpr int kHazard = -20;
inline constexpr int kCrystalLine = -10;
inline constexpr int kDefault = 0;
inline constexpr int kPlayFrame = 10;
inline constexpr int kTrail = 20;
inline constexpr int kZorbel = 30;
// The one value here above the interface's 100, so what uses it covers the interface.
inline constexpr int kAboveInterface = 110;
}  // namespace layers

/// Collision layers, from 0 to 31.
namespace collision {
// Separate from layers::kDefault, though both are 0: one orders drawing, the other sorts
// collisions.
inline constexpr int kDefault = 0;
inline constexpr int kMirror = 8;
inline constexpr int kParticleCatcher = 9;
inline constexpr int kCrystal = 10;
}  // namespace collision

}  // namespace zorbel
