/*
 * Assembles the two hexagons and the gate from the same parts. A shared step hands each crystal
 * the templates for its markers, segments and inner lines, and gives its node an outline with
 * sparks. Once a shape is drawn, a callback hangs the faces on a marker, which ties their life to
 * that node. The gate goes further: its faces read their wear from the level state, and a script
 * on the marker spawns the shatter if the gate's life has run out.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "levels/level_state.h"
#include "objects/gate.h"
#include "objects/gate_backstop.h"
#include "objects/hexagon.h"
#include "play/crystal_relay.h"
#include "scenes/level/crystal_facets.h"
#include "scenes/level/level_objects.h"
#include "scenes/level/level_scene.h"
#include "scenes/theme.h"
#include "state/names.h"

namespace zorbel {
namespace {

struct Palette {
    Color outline;
    FacetColors faces;
};

constexpr Palette kIce{Color::hex("#8FA0FF"),
                       {Color::hex("#3020C878"), Color::hex("#B58CFFD0"), Color::hex("#6FF0FFD0")}};
constexpr Palette kRose{Color::hex("#FF7AD9"),
                        {Color::hex("#8A109078"), Color::hex("#FF6FD8C8"), Color::hex("#FFC0B0C8")}};

// The common base of the twinkles, the outline's sparks and the shatter. It does not start by
// itself, so a caller that wants it to play at once must set playOnEnable again, as buildShatter
// does. A glint grows to full size in the first 30% of its life and shrinks to nothing over the
// rest.
ParticleSystem& addGlints(Node& node, Color color) {
    auto& glints = node.add<ParticleSystem>();
    glints.picture = theme::kGlint;
    glints.playOnEnable = false;
    glints.startColor = {kWhite, color};
    glints.sizeOverLife = {{0, 0}, {0.3f, 1, Ease::Out}, {1, 0, Ease::InOut}};
    glints.spin = {-60, 60};
    return glints;
}

/// A vertex twinkles now and then.
void buildMarker(Node& node, Color color) {
    auto& twinkle = addGlints(node, color);
    twinkle.burst = 1;
    twinkle.duration = node.world().particleRandom.range(1.6f, 3.4f);
    twinkle.lifetime = {0.7f, 1.3f};
    twinkle.size = {0.25f, 0.55f};
}

void buildSegment(Node& node) {
    node.name = "crystalSegment";
    node.add<EdgeCollider>();
    node.add<edge_collider_segm_Hex>();
}

void buildInnerLine(Node& node) {
    auto& line = node.add<Line>();
    line.picture = "crystal_ray";
    line.blend = Blend::Add;
}

/// The chips that fly off a vertex of the gate. The bounce picks their picture and turns the node.
void buildBreakPoint(Node& node) {
    node.name = "gateBreakPoint";
    node.setTag(tags::kGateBreakPoint);
    auto& chips = node.add<ParticleSystem>();
    chips.picture = theme::kGlint;
    chips.playOnEnable = chips.loop = false;
    chips.duration = 0.1f;
    chips.burst = 12;
    chips.shape = {.radius = {0, 0.2f}};
    chips.lifetime = {0.4f, 1.1f};
    chips.speed = {0.4f, 2.6f};
    chips.drag = 2.2f;
    chips.size = {0.06f, 0.19f};
    chips.rotation = {0, 360};
    chips.spin = {-420, 420};
    chips.startColor = {kWhite, kRose.outline};
    // The pairs are opacity first, then time, the reverse of sizeOverLife: 90% is left at half the
    // life.
    chips.colorOverLife = Gradient::fade({{1, 0}, {0.9f, 0.5f}, {0, 1}});
}

/// The gate's last hit: it goes up in a flash and a cloud of glints along its length.
void buildShatter(Node& node) {
    node.name = "gateShatter";
    auto& glints = addGlints(node, kRose.outline);
    // The node goes when the glints are done. The flash lives 0.55 seconds, less than the shortest
    // glint's 0.6, so this does not cut it short.
    glints.playOnEnable = glints.destroysNode = true;
    glints.loop = false;
    glints.burst = 60;
    glints.shape = {.box = {1.4f, 0.3f}};
    glints.lifetime = {0.6f, 1.4f};
    glints.speed = {0.5f, 4.5f};
    glints.drag = 2.4f;
    glints.size = {0.15f, 0.5f};

    auto& flash = node.add<ParticleSystem>();
    flash.picture = theme::kGlow;
    flash.loop = false;
    flash.burst = 1;
    flash.lifetime = 0.55f;
    flash.size = 4.5f;
    flash.aspect = 0.6f;
    flash.startColor = kRose.outline;
    flash.colorOverLife = Gradient::fade({{1, 0}, {0.3f, 0.4f}, {0, 1}});
}

/// Sets the shatter off when its node goes with the broken gate.
class ShattersWithGate final : public Script {
public:
    explicit ShattersWithGate(Vec2 center) : center_(center) {}

private:
    void onDestroy() override {
        // A marker that goes while the gate has life left sets off nothing. The shatter is spawned
        // in the world at a stored point, not under the dying node, so it outlives that node.
        if (level().gateLife <= 0) world().spawnAt(buildShatter, center_);
    }

    Vec2 center_;
};

/// The faces hang on a marker, and so go when the gate breaks.
CrystalFacets& addFacets(Node& marker, const CrystalShape& shape, const Palette& palette) {
    const auto build = [&](Node& node) {
        node.name = "facets";
        auto& facets = node.add<CrystalFacets>(shape, palette.faces);
        facets.layer = layers::kCrystalLine;
        facets.order = -3;
    };
    return marker.world().spawnUnder(build, marker).get<CrystalFacets>();
}

void dress(Crystal& crystal, const Palette& palette) {
    // Copies the palette, since the template is stored and must not depend on the caller's
    // reference.
    crystal.markerTemplate = [palette](Node& node) { buildMarker(node, palette.outline); };
    crystal.segmentTemplate = buildSegment;
    crystal.crystalLineMaterial = buildInnerLine;

    auto& outline = crystal.node().add<Trail>();
    outline.picture = theme::kPointOfLight;
    outline.blend = Blend::Add;
    outline.layer = layers::kCrystalLine;
    outline.gradient = palette.outline;
    outline.setWidth(0.17f);
    outline.core = 0.28f;

    auto& sparks = addGlints(crystal.node(), palette.outline);
    sparks.ratePerUnit = 12;
    sparks.rate = 30;
    sparks.lifetime = {0.3f, 0.8f};
    sparks.speed = {0.1f, 0.7f};
    sparks.size = {0.1f, 0.3f};
}

Node& addHexagon(World& world, std::string_view name, HexagonSide side) {
    auto& crystal = world.addNode(name).add<hexagon>(side);
    dress(crystal, kIce);
    crystal.onDrawn = [](const CrystalShape& shape, Node& marker) { addFacets(marker, shape, kIce); };
    return crystal.node();
}

// Runs from 0 at full life to 1 at none: with 2 of 5 lives left it is 1 - 0.4 = 0.6. The casts
// keep the division from dropping the fraction, and gateInitialLife must not be zero.
float gateWear() {
    return 1 - static_cast<float>(level().gateLife) / static_cast<float>(level().gateInitialLife);
}

}  // namespace

void buildCrystals(LevelScene& scene) {
    scene.hexagonUp = addHexagon(scene.world, "hexagonUp", HexagonSide::Up);
    scene.hexagonDown = addHexagon(scene.world, "hexagonDown", HexagonSide::Down);

    auto& crystal = scene.gate.add<gate>();
    dress(crystal, kRose);
    crystal.Zorbel = scene.zorbel;
    crystal.breakPointTemplate = buildBreakPoint;
    crystal.onDrawn = [](const CrystalShape& shape, Node& marker) {
        // Hands over the function, not its result, so that the faces can follow later hits.
        addFacets(marker, shape, kRose).wear = gateWear;
        marker.add<ShattersWithGate>((shape.h[1] + shape.h[3]) / 2.0f);
    };

    // A node apart from the gate, so it is not hidden along with the gate in buildObjects.
    Node& backstop = scene.world.addNode("gateBackstop");
    backstop.add<EdgeCollider>();
    backstop.add<GateBackstop>().screenEdges = scene.screenEdges;
}

}  // namespace zorbel
