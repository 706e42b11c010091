/*
 * Turns gestures into input events and plays the frames they take. Taps, swipes and button presses
 * all go through one stroke, which presses, moves once a frame and lets go, and which may slip on
 * the way. Buttons are looked up in what the screen shows at that moment. Defending predicts where
 * the Zorbel will be after the stroke, chooses a target, and lays a mirror there that reflects it
 * towards that target.
 */
#include "monkey/hand.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/ui/interface.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

// World units.
constexpr float kMirrorHalfLength = 0.45f;
/// A mirror is drawn at least this far ahead of where the Zorbel will be when the stroke is over.
constexpr float kLead = 0.4f;
/// It is time for a mirror when it would stand this close to the frame.
constexpr float kAlarmDistance = 0.8f;

}  // namespace

void Hand::wait(float seconds) {
    const double end = game_.seconds() + seconds;
    const int load = game_.loads();
    // The end is tested after the frame, so even a wait of 0 seconds plays one.
    do {
        game_.frame();
    } while (game_.seconds() < end && game_.loads() == load && !game_.hasQuit());
}

void Hand::tap(Vec2 pixel) {
    stroke({pixel});
}

// Needs at least one point, since the first is where the press lands.
void Hand::stroke(const std::vector<Vec2>& pixels) {
    const auto slips = [&] { return random_.unit() < clumsiness / 3; };
    input().press(pixels.front(), source);
    for (const Vec2& pixel : pixels) {
        input().move(pixel);
        game_.frame();
    }
    if (slips()) back();
    if (slips()) wait(random_.range(0, 1.5f));
    if (slips()) {
        game_.note("lost release");
        input().cancel();
    } else {
        input().release();
    }
    // In the same frame as the release, too.
    if (slips()) input().pressBack();
    game_.frame();
}

void Hand::swipe(Vec2 from, Vec2 to, int frames) {
    std::vector<Vec2> pixels;
    // Both ends are included: 2 frames give three points, the start, the middle and the end. With
    // 0 frames this would divide zero by zero.
    for (int i = 0; i <= frames; ++i)
        pixels.push_back(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    stroke(pixels);
}

void Hand::back() {
    game_.note("back key");
    input().pressBack();
    game_.frame();
}

void Hand::turnWheel(Vec2 pixel, float notches) {
    game_.note("wheel");
    input().move(pixel);
    input().turnWheel(notches);
    game_.frame();
}

std::vector<UiItem> Hand::buttons() {
    Harness& play = game_.play();
    const bool foreign = game_.underSystemUi();
    std::vector<UiItem> items = foreign ? play.host().platform().systemUi->items() : play.ui();
    const Rect screen{{}, play.host().platform().screen->size};
    std::erase_if(items, [&](const UiItem& item) {
        if (!item.button || !screen.contains(item.rect.center())) return true;
        const Node* topmost = elementAt(play.world(), item.rect.center());
        return !foreign && !(topmost && topmost->name == item.name);
    });
    return items;
}

void Hand::press(const UiItem& button) {
    // The rows of a list count as one button.
    const std::size_t row = button.name.find_first_of("0123456789", button.name.find("Button"));
    // A name without "Button" makes both searches end in npos, so it is noted whole;
    // "itemButton12" would be noted as "itemButton".
    game_.note("pressed " + button.name.substr(0, row));
    tap(button.rect.center());
}

bool Hand::pressFirstOf(std::initializer_list<std::string_view> names) {
    const std::vector<UiItem> shown = buttons();
    // The order of the names decides, not that of the buttons on the screen.
    for (const std::string_view name : names) {
        const auto button = std::ranges::find(shown, name, &UiItem::name);
        if (button == shown.end() || !button->interactable) continue;
        press(*button);
        return true;
    }
    return false;
}

void Hand::tapZorbel() {
    tap(game_.play().toScreen(game_.stage().position()));
}

void Hand::defend() {
    const Stage& stage = game_.stage();
    const Vec2 heading = normalized(stage.velocity());
    // The swipe below plays three frames of movement, each at most `longest` seconds. At speed 2
    // with frames of 0.1 the centre lies 2 * 0.3 + 0.4 = 1 unit ahead.
    const Vec2 center = stage.position() + stage.velocity() * (3 * game_.pace.longest) + heading * kLead;
    const Rect area = playArea();
    const bool leaving = glm::dot(center - area.center(), heading) > 0 &&
                         !Rect::around(area.center(), area.size - 2 * kAlarmDistance).contains(center);
    // An early mirror now and then also gets there before a crystal or the black hole does.
    const bool early = random_.unit() < game_.pace.longest;
    if (!game().canDraw || !(leaving || early)) return game_.frame();

    // The difference of the outgoing and incoming directions is the normal of the mirror that
    // turns one into the other: flying (1, 0) towards a target at (0, 1) gives (-1, 1),
    // normalized.
    const Vec2 normal = normalized(normalized(chooseTarget() - center) - heading);
    // The Zorbel bounces when its rim touches, so the mirror stands one radius behind the
    // predicted centre.
    const Vec2 contact = center - normal * stage.zorbel->get<CircleCollider>().worldRadius();
    const Vec2 half = perpendicular(normal) * kMirrorHalfLength;
    game_.note("mirror");
    swipe(game_.play().toScreen(contact - half), game_.play().toScreen(contact + half), 2);
    game_.frame();  // a new stroke needs a finger that has been lifted
}

Vec2 Hand::chooseTarget() {
    const Stage& stage = game_.stage();
    for (const Node* diamond : game_.play().world().findAll(tags::kDiamond)) {
        const Vec2 point = diamond->transform().position();
        // Only a diamond behind the Zorbel will do, since the mirror has to turn it back.
        if (glm::dot(point - stage.position(), stage.velocity()) < 0) return point;
    }
    if (const Node* gate = game_.play().world().find(tags::kGateMarker); gate && stage.velocity().x < 0)
        return gate->transform().position();
    return playArea().center() - normalized(stage.velocity()) + directionOf(random_.range(0, 360)) * 0.5f;
}

}  // namespace zorbel
