#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/script.h"
#include "play/speed_steps.h"

namespace zorbel {

class Body;
class ParticleSystem;
class Text;
class Trail;

/// Turns a swipe into a mirror and bounces the Zorbel off it. It sits on the pen, whose trail shows the
/// mirror. This is what a level and the second introduction share; each adds its own rules.
class MirrorController : public Script, public SpeedSteps {
public:
    // Set by the scene.
    /// The Zorbel.
    Ref<Node> myCollisionGameObject;
    /// One marker and one break point stand at each vertex, and one segment between two vertices.
    Template markerTemplate, breakPointTemplate, segmentTemplate;
    /// The marks that a reflection leaves, and the flash at its contact.
    Template impact, flashTemplate;
    /// The pen's sparks.
    Ref<ParticleSystem> pSystem;
    /// May be empty.
    Ref<Node> pausePanel;
    Ref<Text> mySpeedTextBox, myScoreReflexionsTextBox, myDiamondsTextBox;
    /// The pictures of the shards, which take turns.
    std::string triangleTexture, squareTexture;

    /// Removes the mirror, standing or half drawn, and allows a new one. Nothing is given back.
    virtual void destroyAllMirrorsOnTheScreen();
    /// Something has touched the mirror.
    virtual void collisionWithEdgeColSegment(const Collision& myCol) = 0;
    /// Takes speed steps off the Zorbel, and their cost off the player's diamonds.
    void slowDown(int speedReduction, float diamondCost);

protected:
    void onStart() override;
    void onFixedStep() override;

    // Drawing.

    /// The steps of a frame, in this order.
    void finishStrokeIfOver();
    void tidyUp();
    /// False if the pointer draws nothing in this frame.
    bool followPointer(bool allowed);
    void undoSingleVertex();

    /// A world point is too close to the Zorbel. That also interrupts the stroke.
    bool he_drew_in_the_forbidden_area(Vec2 position);
    /// A world point may be drawn on. One outside interrupts the stroke.
    bool inTheBox(Vec2 position);
    /// Nothing more is drawn until the pointer has been lifted.
    void interruptStroke();
    Vec2 pointerInWorld() const;
    bool paused() const { return pausePanel && pausePanel->active(); }

    /// How far inside the play area the mirrors must stay.
    virtual float boxMargin() const { return 0; }
    virtual void onVertexAdded(Node& /*marker*/) {}
    virtual void onVertexTakenBack() {}
    virtual void onStrokeFinished() {}
    virtual void onStrokeTooClose() {}

    // Bouncing.

    /// Counts a bounce towards the next speed step, or takes that step.
    void stepSpeed(bool due);
    /// Shatters the mirror, and returns the far point that it sends the Zorbel towards.
    Vec2 breakMirror(Vec2 contact);
    /// The point to which a frame at that angle reflects the Zorbel. Leaves the marks of the impact.
    Vec2 markReflection(Vec2 contact, float frameAngle);
    /// Sends the Zorbel towards a point, at the game's speed and `extraSpeed`.
    void relaunch(Vec2 target, float extraSpeed = 0);
    /// Sends the Zorbel on towards the target of its last impulse.
    void resumeCourse(float speed);
    /// Plays the break points with a tag, along the Zorbel's way. Without a picture the shards take turns.
    void playBreakPoints(std::string_view tag, std::string_view picture = {});
    Vec2 zorbelPosition() const { return myCollisionGameObject->transform().position(); }

    /// Where the Zorbel comes from.
    virtual Vec2 previousPosition() const { return positionOfBallAfterPreviousCollide; }
    /// Mirrors let the Zorbel through, instead of sending it back.
    virtual bool refracts() const { return false; }
    virtual void onPieceHit(Vec2 /*from*/, Vec2 /*to*/) {}

    /// The mirror's vertices, in the order in which they were drawn.
    std::vector<Vec2> myEdgeColVertices;
    bool heNeedANewClick = false;
    /// The stroke has left the box, and is finished in the next frame.
    bool heDrewInsideTheBoxAndNowWentOutside = false;
    Ref<Body> myCollisionRB;
    Vec2 positionOfBallAfterPreviousCollide;
    /// The Zorbel's direction before the contact that is being handled.
    Vec2 heading;

private:
    void addVertex(Vec2 point);
    /// Takes the mirror's thread, markers and segments away, and gets ready for the next stroke.
    void removeMirror();
    void restPen();
    void stopDrawingSound();
    bool pointerIsUp() const { return !input().touching && !input().held; }
    Vec2 reflexionAngle(std::span<const Vec2> markers, Vec2 mirrorTouchPoint);

    Ref<Trail> my_trail_renderer;
    bool iStartedTheSound = false;
    bool iAmLoadingTriangle = true;
};

/// Sits on each segment of a mirror, and admits one bounce for the whole mirror.
class edgeColSegment final : public Script {
    void onCollision(const Collision& collision) override;
};

}  // namespace zorbel
