/*
 * Builds the title screen: the horizon, the logo, the line above the main buttons, the buttons
 * themselves and the bar at the bottom. The horizon goes in first, so that the rest lies over it.
 * Buttons get their scripts through `handle`, which returns the script so that the panel, sprites
 * or Zorbel it works with can be set at once. buildTitleScreen hands back the nodes that its
 * caller may need later.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/layouts.h"
#include "menu/level_start_fade.h"
#include "menu/modes_panel.h"
#include "menu/settings_buttons.h"
#include "menu/shop_panel.h"
#include "menu/tap_to_start.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/widgets.h"
#include "services/leaderboard.h"
#include "services/link_buttons.h"
#include "services/privacy_panel.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr Vec2 kMainButtonSize{288, 100};
constexpr float kBarHeight = 144;

/// Adds a component of kind T beside a button, and has the button call it.
template <class T>
T& handle(Button& button, void (T::*pressed)()) {
    // The script goes on the button's own node, so the two share one lifetime and the binding does
    // not outlast its target.
    T& handler = button.node().add<T>();
    button.bind(handler, pressed);
    return handler;
}

/// The limb of a dark planet, on which the buttons stand. It runs on below the safe area.
void addHorizon(Node& title) {
    Image& planet = addImage(title, "horizon", "menu_horizon");
    rectOf(planet).dock(align::kBottom, {0, -120}, {theme::kCanvasWidth, 540});
}

Node& addTapToStart(const MenuScene& scene) {
    Node& line =
        addText(scene.title, "tapToStart", "", {.size = 42, .font = Font::Bold, .tracking = 0.04f}).node();
    rectOf(line).place({0.5f, 0.14f}, {0, 214}, {660, 90});
    line.add<tap_to_start_fade>();

    Animator& attention = line.add<Animator>();
    // Swings of 22, 20, 14 and 9 units die away within half a second, and the idle state that
    // follows has no tracks. The keys begin and end at 0, the sideways offset that the line was
    // placed with.
    attention.addState("Shake", 0.5f)
        .track(xOf(line), {{0, 0}, {0.06f, -22}, {0.16f, 20}, {0.26f, -14}, {0.36f, 9}, {0.5f, 0, Ease::Out}})
        .then(states::kIdle);
    attention.addState(states::kIdle);

    auto& tapSound = scene.tapAnywhere.add<AudioSource>();
    tapSound.clip = "menu_tap";
    tapSound.setVolume(0.7f);

    Button& start = scene.tapAnywhere.add<Button>();
    // The back key leaves the game from the title, once that has stood uncovered.
    start.answersBackKey = true;
    auto& tap = handle(start, &tapToStartButton::tap_anywhere_pressed);
    // Going by its name this field would take something else, but here it gets the scene's black
    // image.
    tap.endOfLevelPanel = scene.blackImage;
    tap.theZorbel = scene.zorbel;
    tap.tapToStartTextUnderZorbel = line;
    return line;
}

/// A pill with an icon before its label, at the `side` of its row.
Button& addMainButton(Node& row, std::string_view name, std::string_view label, std::string_view icon,
                      const BoxStyle& face, Vec2 side) {
    Button& button = addButton(row, name, label, face);
    // Keeps the pill flush with its end of the row. `side.x` is 0 at the left, so the centre moves
    // 0.5 * 288 = 144 to the right; at the right it is 1, and the centre moves 144 to the left.
    rectOf(button).place(side, {(0.5f - side.x) * kMainButtonSize.x, 0}, kMainButtonSize);
    Text& text = button.node().child(0).get<Text>();
    text.style.size = 36;
    rectOf(text).fill({.left = 92, .right = 36});
    rectOf(addImage(button.node(), "icon", icon)).place(align::kLeft, {70, 0}, {52, 52});
    return button;
}

Node& addShopButton(const MenuScene& scene, Node& row) {
    BoxStyle face = theme::kPrimaryButton;
    face.fill = Color::hex("#8C6CF5");
    face.fillBottom = Color::hex("#4E32C0");
    face.border = Color::hex("#DCCFFF99");
    face.glow = theme::kViolet.withAlpha(0.3f);

    Button& button = addMainButton(row, "mainMenuShopButton", "Shop", theme::kDiamond, face, align::kRight);
    Node& node = button.node();
    // The button rests for 1.6 seconds of each 2.4, then swells by 7 percent while its icon
    // wobbles. Child 1 is the icon, because addMainButton adds it after the label; another child
    // put between them would wobble instead.
    node.add<Animator>()
        .addState("Attention", 2.4f)
        .track(scaleOf(node), {{1.6f, 1}, {1.8f, 1.07f, Ease::Out}, {2.4f, 1, Ease::InOut}})
        .track(rotationOf(node.child(1)),
               {{1.6f, 0}, {1.75f, 18}, {1.95f, -16}, {2.15f, 9}, {2.4f, 0, Ease::Out}})
        .loop();
    handle(button, &mainMenuShopButton::shopBtnPressed).shopPanel = scene.shopPanel;
    return node;
}

void addGraphicsButton(const MenuScene& scene) {
    Button& button = addButton(scene.title, "graphicsButton", "");
    rectOf(button).dock(align::kTopRight, {-28, -24}, {184, theme::kTouchSize});

    Text& level = button.node().child(0).get<Text>();
    level.style.size = 28;
    // The label moves down to make room for the caption above it. It spans -32 to 2 and the
    // caption 2 to 32, so the two meet without overlapping.
    rectOf(level).place(align::kCenter, {4, -15}, {140, 34});
    rectOf(addText(button.node(), "caption", "Graphics", theme::kSmallText, theme::kMutedInk))
        .place(align::kCenter, {0, 17}, {140, 30});
    handle(button, &graphicsButton::graphicsButtonClick).zorbel = scene.zorbel;
}

Button& addBarButton(Node& bar, std::string_view name, std::string_view icon) {
    Button& button = addIconButton(bar, name, icon);
    // The tag marks all five buttons of the bar, so a new one should be made through this function
    // too.
    button.node().setTag(tags::kMenuBarButton);
    return button;
}

/// Fills the bar, and gives its gear button.
Node& fillBottomBar(const MenuScene& scene, Node& bar) {
    UiRect& rect = rectOf(bar).dock(align::kBottom, {}, {0, kBarHeight});
    // Docking leaves the bar with a width of 0. Once its anchors reach from the left edge to the
    // right one, that 0 is what it adds to its parent's width, so the bar spans the screen.
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    bar.add<RowLayout>().spreads = true;

    // It is made without an icon, and its script is given three pictures instead.
    auto& sound = handle(addBarButton(bar, "sound_btn_pressed", ""), &sound_btn_pressed::soundBtnClick);
    sound.mySoundOnSprite = "menu_sound_on";
    sound.mySoundFXSprite = "menu_sound_effects";
    sound.mySoundOffSprite = "menu_sound_off";
    handle(addBarButton(bar, "hiScore", "menu_leaderboard"), &hiScore::leaderboardBtnPressed);
    handle(addBarButton(bar, "shareGame", "menu_share"), &shareGame::shareBtnPressed);
    handle(addBarButton(bar, "rateButton", "menu_rate"), &rateButton::rateButtonPressed);

    auto& gear = handle(addBarButton(bar, "GDPRButton", "menu_gear"), &gear_control::gearWasPressed);
    gear.gearPanel = scene.privacyPanel;
    return gear.node();
}

}  // namespace

TitleScreen buildTitleScreen(const MenuScene& scene) {
    addHorizon(scene.title);
    Node& logo = addImage(scene.title, "logo", "logo").node();
    rectOf(logo).place({0.5f, 0.81f}, {0, -10}, {572, 220});
    Node& tapToStart = addTapToStart(scene);

    Node& row = addElement(scene.title, "mainButtons");
    // Two pills of 288 and a gap of 28 make the row 604 wide. It stands 58 above the top of the
    // bar, so it moves along when kBarHeight changes.
    rectOf(row).place(align::kBottom, {0, kBarHeight + 58}, {2 * kMainButtonSize.x + 28, kMainButtonSize.y});
    Button& modes =
        addMainButton(row, "mainMenuModesBtn", "Modes", "menu_modes", theme::kPrimaryButton, align::kLeft);
    handle(modes, &mainMenuModesBtn::modesBtnPressed).modesPanel = scene.modesPanel;
    Node& shop = addShopButton(scene, row);

    addGraphicsButton(scene);
    Node& bar = addElement(scene.title, "bottomBtnPanel");
    // The entries must keep the order of TitleScreen's fields. The bar is filled while the last of
    // them, the gear button's node, is worked out.
    return {logo, tapToStart, row, shop, bar, fillBottomBar(scene, bar)};
}

}  // namespace zorbel
