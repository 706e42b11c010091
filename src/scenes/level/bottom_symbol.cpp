#include "engine/animation/animator.h"
#include "objects/stop_watch.h"
#include "scenes/level/level_objects.h"
#include "scenes/level/level_scene.h"
#include "scenes/widgets.h"

namespace zorbel {
namespace {

constexpr float kReadoutWidth = 84;
constexpr float kReadoutGap = 2;

/// The time stands left of the symbol and a count right of it. Where there is only one of them, this moves
/// the symbol aside so that the pair is centred.
class SymbolCentring final : public Script {
public:
    Ref<Node> stopWatch, mirrorCounter, vertexCounter;

private:
    void onStart() override {
        const bool time = stopWatch->active(), count = mirrorCounter->active() || vertexCounter->active();
        if (time != count) rectOf(node()).anchoredPosition.x = time ? 36 : -20;
    }
};

/// `side` is align::kLeft or align::kRight of the symbol.
Text& addReadout(Node& symbol, std::string_view name, Vec2 side) {
    const float outwards = 2 * side.x - 1;
    // The time may come after a line break, which must not move it.
    Text& text = addText(symbol, name, "",
                         {.size = 30,
                          .font = Font::Bold,
                          .alignment = {1 - side.x, 0.5f},
                          .overflow = Overflow::Spill,
                          .lineSpacing = 0});
    rectOf(text).place(side, {outwards * (kReadoutGap + kReadoutWidth / 2), 0}, {kReadoutWidth, 40});
    text.node()
        .add<Animator>()
        .addState("Breathe", 2)
        .loop()
        .track(opacityOf(text.node()), {{0, 1}, {1, 0.85f, Ease::InOut}, {2, 1, Ease::InOut}});
    return text;
}

}  // namespace

void buildBottomSymbol(LevelScene& scene) {
    Node& symbol = addImage(*scene.bottomPanel, "bottomPanelSymbol", "", theme::kInk).node();
    rectOf(symbol).place(align::kCenter, {}, Vec2{theme::kTouchSize});
    symbol.setActive(false);
    auto& centring = symbol.add<SymbolCentring>();
    centring.stopWatch = scene.stopWatch;
    centring.mirrorCounter = scene.mirrorCounter;
    centring.vertexCounter = scene.vertexCounter;

    Node& dial = addImage(symbol, "bigStopWatchDial", "stopwatch_dial").node();
    dial.add<stopwatchDialRotate>();

    scene.bottomPanelSymbol = symbol;
    scene.bigStopWatchDial = dial;
    scene.timeText = addReadout(symbol, "timeText", align::kLeft);
    scene.mirrorCountText = addReadout(symbol, "mirrorCountText", align::kRight);
    scene.vertexCountText = addReadout(symbol, "vertexCountText", align::kRight);
}

}  // namespace zorbel
