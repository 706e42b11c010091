/*
 * Plays levels by touch for the tests: it launches the Zorbel, draws mirrors in its path and waits
 * for what follows. aimMirror works out a stroke that turns the flight towards a point,
 * bounceTowards tells whether the Zorbel met it, and bounce repeats this around the middle. The
 * waits for a bounce have limits, so a missed mirror ends in false rather than a hang.
 */
#include "support/level_test.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "levels/level_catalogue.h"

namespace zorbel {

std::string firstLevelWhere(const std::function<bool(const LevelConfig&)>& test) {
    for (const LevelEntry& entry : levelCatalogue()) {
        if (test(entry.config)) return entry.key;
    }
    throw std::logic_error("no level passes the test");
}

bool isPlainFlight(const LevelConfig& config) {
    return config.thisBecomesTheLastLevelPlayed > 10 && config.progressEvent == progress::kReflection &&
           config.speedUpBy > 0 && !config.levelHasRipple && !config.levelHasBlackHole &&
           !config.randomFastMirror && !config.lvlHasHexagon;
}

Vec2 LevelTest::zorbelVelocity() {
    return zorbel().get<Body>().velocity;
}

void LevelTest::put(Vec2 position, Vec2 velocity) {
    zorbel().transform().setPosition(position);
    zorbel().get<Body>().velocity = velocity;
}

std::vector<Vec2> LevelTest::mirror() {
    std::vector<Vec2> vertices;
    for (const Node* marker : play->world().findAll(tags::kMarker))
        vertices.emplace_back(marker->transform().position());
    return vertices;
}

std::string LevelTest::textOf(std::string_view name) {
    const auto item = play->item(name);
    return item ? item->text : "";
}

bool LevelTest::shows(std::string_view text) {
    return std::ranges::any_of(play->ui(), [&](const UiItem& item) { return item.text == text; });
}

void LevelTest::tapZorbel() {
    play->waitUntil([&] { return play->pressable(play->toScreen(zorbelPosition())); }, 3);
    play->tap(play->toScreen(zorbelPosition()));
}

void LevelTest::launch() {
    // One tap may not be enough, and the limit of 30 ends the loop if taps have no effect.
    for (int taps = 0; level().canClickOnZorbel && taps < 30; ++taps) tapZorbel();
    ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 3));
}

void LevelTest::launchLevel(std::string_view key, const std::function<void(singleton&)>& prepare) {
    startInLevel(key, prepare);
    launch();
}

void LevelTest::drawMirror(Vec2 from, Vec2 to, int frames) {
    play->swipe(play->toScreen(from), play->toScreen(to), frames);
}

void LevelTest::aimMirror(Vec2 target) {
    constexpr float kHalfLength = 0.35f;
    play->step(2);  // a new stroke needs a finger that has been lifted

    // Far enough ahead for the swipe to be over, and clear of the forbidden circle, when the Zorbel arrives.
    const auto stroke = [&] {
        const Vec2 heading = normalized(zorbelVelocity());
        // At speed 3 and 60 frames a second this comes to 0.35 + 3 * 4 / 60 = 0.55.
        const float lead = 0.35f + glm::length(zorbelVelocity()) * play->frameSeconds * 4;
        const Vec2 center = zorbelPosition() + heading * lead;
        // A mirror's normal points along the outgoing direction minus the incoming one: flying
        // along (1, 0) and wanting (0, 1) gives (-1, 1), a mirror at 45 degrees. The target must
        // not lie straight ahead, where the difference is zero.
        const Vec2 normal = normalized(normalized(target - center) - heading);
        // The Zorbel meets the mirror with its rim, so the line lies one radius away from where
        // its centre turns.
        const Vec2 contact = center - normal * zorbel().get<CircleCollider>().worldRadius();
        const Vec2 half = perpendicular(normal) * kHalfLength;
        return std::pair{contact - half, contact + half};
    };
    // As a player, it waits until the play area has been in view for a moment, after a panel say.
    play->waitUntil([&] { return play->pressable(play->toScreen(stroke().first)); }, 1);
    // Worked out anew, as the Zorbel has moved on during the wait.
    const auto [from, to] = stroke();
    drawMirror(from, to, 2);
}

bool LevelTest::bounceTowards(Vec2 target) {
    const int before = game().handDrawnReflections;
    aimMirror(target);
    play->waitUntil(
        [&] { return game().handDrawnReflections > before || level().thereIsAPanelOnTheScreen(); }, 2);
    return game().handDrawnReflections > before;
}

bool LevelTest::bounce(int times) {
    const Vec2 middle = (game().p1 + game().p3) / 2.0f;
    for (int i = 0; i < times && !level().thereIsAPanelOnTheScreen(); ++i) {
        // Waits until the flight leads away from the middle, so that the way back is a real turn.
        play->waitUntil([&] { return glm::dot(zorbelPosition() - middle, zorbelVelocity()) >= 0; }, 5);
        if (!bounceTowards(middle) && !level().thereIsAPanelOnTheScreen()) return false;
        play->step();
    }
    // Also reached when a panel has cut the bounces short.
    return true;
}

bool LevelTest::playUntilPanel() {
    return play->waitUntil([] { return level().thereIsAPanelOnTheScreen(); });
}

}  // namespace zorbel
