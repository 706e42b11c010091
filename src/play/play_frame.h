#pragma once

#include <vector>

#include "engine/scene/script.h"

namespace zorbel {

class Line;
class ParticleSystem;

/// The frame around a level's play area, with an opening for the gate. It lays its node's edge collider in
/// the first frame, and draws its node's line when the play area is revealed.
class drawPlayFrame final : public Script {
public:
    // Set by the scene.
    /// Rides the tip of the growing line.
    Ref<ParticleSystem> screenEdgesDrawPS;
    Ref<Node> gate, Zorbel, diamondSpawner;

    void StartDrawingTheFrame();
    /// These do nothing on a level whose borders are invisible.
    void makeFrameThin();
    void makeFrameThick();

private:
    void onStart() override;
    void onFrame() override;
    void layOut();
    /// Advances the side that is being drawn by one frame.
    void processLine();
    void thicken();

    Ref<Line> lineRenderer;
    /// The stages of the drawing: it was asked for, the line is whole, and it has grown thick.
    bool startDrawingIt = false, iDrewIt = false, iAdjustedThickness = false;
    bool iGeneratedGatePosition = false;
    Vec3 gatePos;
    /// From below the gate, clockwise round the four corners, to above it.
    std::vector<Vec2> myScreenEdgeColVertices;
    /// The point that the line is growing towards, and the share of the way that it has come.
    std::size_t pointToTouch = 1;
    float counter = 0;
};

}  // namespace zorbel
