#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Grows the Zorbel, ever faster, from the scale it has to 0.3. As it stands, it serves the second
/// introduction.
class startupScale2IntroLvl : public Script {
public:
    // Set by the scene.
    /// May be empty.
    Ref<Node> pausePanel;
    Ref<Node> myZorbel;

protected:
    void onFrame() override;
    /// A scale between 0.29 and this snaps to 0.3.
    virtual double snapLimit() const { return 0.3; }
    virtual void applyScale(Vec3 scale);

private:
    bool finished = false;
    /// The growth in one reference frame.
    float increment = 0.00001f;
};

/// The same growth in the first introduction, where the halo grows along and the menu's music is faded out.
class startupScale final : public startupScale2IntroLvl {
public:
    Ref<Node> secondParticleSystemObject;

    /// Sets the lifetime of the inner glow, its node's first child, by the graphics level.
    void drawTheInnerPS();

private:
    void onStart() override;
    double snapLimit() const override { return 0.32; }
    void applyScale(Vec3 scale) override;
};

/// The scale of the Zorbel's halo, as a multiple of the Zorbel's own.
inline constexpr float scaleFor2ndPs = 3.328571f;

}  // namespace zorbel
