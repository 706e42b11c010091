#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Body;
class ParticleSystem;

/// What comes before the second introduction's run: the Zorbel shrinks to its play size, and then the texts
/// have their turn. Nothing can be drawn meanwhile.
class IntroPrelude {
public:
    /// Forgets what the texts of an earlier load of the scene left in the game state.
    static void begin();
    /// Lets `frames` frames of 16 ms pass. True once, when the Zorbel is to be launched.
    bool advance(Transform& zorbel, float frames);

private:
    bool iFinishedScaling = false;
    bool iAlreadyGaveItADirection = false;
};

/// Works out the play area from the camera, and closes it with the edge colliders of both nodes.
void encloseCameraView(Node& screenEdge, Node& particleCatcher);

/// Makes a plain frame around the play area, of thin white lines with black bands outside them.
void drawPlainFrame(World& world);

/// The second introduction's launcher, on the Zorbel. It needs no level state and takes no taps. In any other
/// scene it launches at once.
class ball_start2IntroLvl final : public Script {
public:
    // Set by the scene.
    /// Its line shows the frame.
    Ref<Node> myScreenEdgeGameObject;
    Ref<Node> myParticleCatcherGameObject;
    /// May be empty.
    Ref<Node> pausePanel;
    /// Shown at the launch.
    Ref<Node> scorePanel;
    /// The halo, which shrinks with the Zorbel.
    Ref<Node> secondParticleSystemObject;
    Ref<Body> rb;
    /// Stopped at the launch, with its companions. May be empty.
    Ref<ParticleSystem> pSystem;

private:
    void onStart() override;
    void onFrame() override;
    void drawScreenEdges();
    void launch(Vec2 direction);
    bool inSecondIntro() const;

    IntroPrelude prelude_;
};

}  // namespace zorbel
