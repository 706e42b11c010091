/*
 * Turns the name in `activeSkin` into colours and writes them to the sprite, particle systems and
 * trail of a Zorbel's nodes. Both dressing functions look the skin up when called, so a change of
 * skin shows only after they run again. They reach the children by index, which fixes the
 * children's order: 0 is the inner glow, 1 the sparks, 2 the tail.
 */
#include "state/zorbel_skin.h"

#include <algorithm>
#include <array>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr auto hex = Color::hex;

// `activeSkinColors` falls back to the first entry, so the default skin must stay in front.
constexpr std::array<Skin, 5> kSkins{{
    {skins::kDefault, hex("#FFF200FF"), hex("#DDAE21"), hex("#FFE300"), hex("#DDAE21")},
    {skins::kPurple, hex("#D100FFFF"), hex("#D100FF"), hex("#FFE300"), hex("#D100FF")},
    {skins::kGreen, hex("#00FF02FF"), hex("#00FF02"), hex("#08726E"), hex("#00E502")},
    {skins::kBlue, hex("#005CDAFF"), hex("#005CDA"), hex("#FFE300"), hex("#DDAE21")},
    {skins::kRed, hex("#DA0000FF"), hex("#FF0000"), hex("#FFE300"), hex("#DDAE21")},
}};

void restart(ParticleSystem& particles) {
    particles.stop();
    particles.play();
}

}  // namespace

const Skin* findSkin(std::string_view name) {
    const auto skin = std::ranges::find(kSkins, name, &Skin::name);
    return skin == kSkins.end() ? nullptr : &*skin;
}

const Skin& activeSkinColors() {
    const Skin* skin = findSkin(game().activeSkin);
    return skin ? *skin : kSkins.front();
}

// Indexes the table by progress: 1 gives 0.5, 4 gives 1.33, and 9 and 10 both give 3. Anything
// below 0 or above 10 gives 0.
float innerGlowLifetime(int zorbelProgress) {
    constexpr std::array kLifetimes{0.0001f, 0.5f, 0.9f, 1.1f, 1.33f, 1.67f, 2.0f, 2.33f, 2.66f, 3.0f, 3.0f};
    return zorbelProgress >= 0 && zorbelProgress < std::ssize(kLifetimes) ? kLifetimes[zorbelProgress] : 0;
}

void dressZorbel(Node& zorbel) {
    // Comes before the glow's lifetime is chosen, as that reads `zorbelProgress`.
    game().calculateZorbelProgress();
    const Skin& skin = activeSkinColors();
    zorbel.get<Sprite>().color = skin.sprite;

    auto& corona = zorbel.get<ParticleSystem>();
    corona.startColor = {{{skin.corona, 0.709f}, {hex("#000000"), 0.865f}}, {{1, 0}, {1, 1}}};
    restart(corona);

    auto& inner = zorbel.child(0).getBelow<ParticleSystem>();
    inner.startColor = {{{hex("#FF0000"), 0}, {skin.innerEarly, 0.059f}, {skin.innerLate, 0.788f}},
                        {{1, 0.9f}, {1, 1}}};
    inner.lifetime = innerGlowLifetime(game().zorbelProgress);
    restart(inner);
}

void dressZorbelTail(Node& zorbel) {
    const Color color = activeSkinColors().sprite;
    zorbel.child(1).getBelow<ParticleSystem>().startColor = color;

    auto& tail = zorbel.child(2).getBelow<ParticleSystem>();
    tail.startColor = {color, kWhite};
    tail.colorOverLife = {{{color, 0}, {kWhite, 0.606f}}, {{1, 0}, {0, 1}}};
    restart(tail);
    zorbel.child(2).get<Trail>().gradient = {color.withAlpha(0.85f), color.withAlpha(0)};
}

Routine disableChildPS(Ref<Node> zorbel) {
    co_await seconds(5);
    // Progress is read after the wait, so a change within the five seconds still counts.
    zorbel->child(0).setActive(game().zorbelProgress > 0);
}

}  // namespace zorbel
