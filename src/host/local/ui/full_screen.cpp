/*
 * Runs the life of a page: update ages it, lets the subclass act through onUpdate, then decides
 * whether the input closes it. Drawing goes from space through the subclass's paint and captions
 * to the close button. Drawing, hit testing and the item list share toScreen and closeButton, so
 * what is seen is also what can be pressed.
 */
#include "host/local/ui/full_screen.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/screen.h"

namespace zorbel {
namespace {

constexpr Vec2 kPageSize{360, 640};
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

FullScreen::FullScreen(const Screen& screen, std::string closeName, std::string closeLabel)
    : screen_(screen), closeName_(std::move(closeName)), closeLabel_(std::move(closeLabel)) {}

Affine FullScreen::toScreen() const {
    // The smaller ratio wins, so the whole page fits: a safe area of 390 by 800 gives a scale of
    // about 1.08, from its width.
    const Vec2 fit = screen_.safeArea.size / kPageSize;
    return Affine::from(screen_.safeArea.center(), 0, Vec2{std::min(fit.x, fit.y)});
}

Vec2 FullScreen::corner(float side) const {
    // Corners follow the safe area and not the page: at 360 by 720 the scale is 1 and the right
    // corner is at (144, 324), above the page's own top edge of 320.
    const Vec2 reach = screen_.safeArea.size * 0.5f / toScreen().scale() - 36.0f;
    return {side * reach.x, reach.y};
}

Caption FullScreen::adNotice() const {
    return {"adNotice", "ADVERTISEMENT", Rect::around({0, corner(1).y}, {200, 20}),
            oneLine(12, Font::Bold, align::kCenter, 0.25f), palette::kQuietText};
}

Rect FullScreen::closeButton() const {
    // The cross answers in a square of 56, wider than the 40 of its drawn glass.
    return closeLabel_.empty() ? Rect::around(corner(1), Vec2{56}) : Rect::around({0, -264}, {200, 48});
}

bool FullScreen::arrived() const {
    return age_ >= kFadeInSeconds + kSettleSeconds;
}

void FullScreen::close() {
    // A page may close itself in onUpdate and meet a closing input in the same update; the guard
    // keeps onClosed to one call.
    if (closed_) return;
    closed_ = true;
    if (onClosed) onClosed();
}

void FullScreen::update(float seconds, const InputState& input) {
    age_ += seconds;
    onUpdate();

    const bool over = toScreen().bounds(closeButton()).contains(input.pointer);
    // A press that begins before the page has arrived never counts, even if it is released later.
    if (input.pressed) pressingClose_ = over && arrived();
    // The back key waits as a press on the close button does, and is not kept for later.
    if ((input.back && arrived()) || (input.released && !input.cancelled && pressingClose_ && over)) close();
    // Cleared only after the release has been tested above, which still needs it.
    if (!input.held) pressingClose_ = false;
}

void FullScreen::draw(Painter& painter) const {
    const Brush brush{painter, toScreen(), std::min(age_ / kFadeInSeconds, 1.0f)};
    // The whole screen is mapped back into page units, so that space also fills what lies outside
    // the safe area.
    brush.space(toScreen().inverse().bounds({{}, screen_.size}), age_);
    paint(brush);
    for (const Caption& caption : captions()) brush.caption(caption);
    paintCloseButton(brush);
}

void FullScreen::paintCloseButton(const Brush& brush) const {
    const Rect button = closeButton();
    const float lit = pressingClose_ ? 1 : 0.55f;
    if (closeLabel_.empty()) {
        const Vec2 center = button.center();
        brush.glass(Rect::around(center, Vec2{40}), 20, palette::kCyan.faded(lit));
        for (const Vec2& arm : {Vec2{6, 6}, Vec2{6, -6}})
            brush.stroke(center - arm, center + arm, 2, palette::kText);
        return;
    }
    brush.box({.fill = mix(palette::kGlassTop, palette::kCyan, 0.35f * lit),
               .fillBottom = mix(palette::kGlassBottom, palette::kBlue, 0.35f * lit),
               .cornerRadius = button.size.y / 2,
               .borderWidth = 1.25f,
               .border = palette::kCyan.faded(0.3f + lit * 0.7f),
               .glowWidth = 14,
               .glow = palette::kCyan.faded(0.3f * lit)},
              button);
    brush.caption({closeName_, closeLabel_, button, oneLine(18, Font::Bold)});
}

std::vector<UiItem> FullScreen::items() const {
    std::vector<UiItem> items;
    for (const Caption& caption : captions()) items.push_back(caption.item(toScreen()));
    items.push_back({closeName_, closeLabel_, toScreen().bounds(closeButton()), true, arrived()});
    return items;
}

}  // namespace zorbel
