#pragma once

#include "play/bounce_history.h"
#include "play/mirror_controller.h"

namespace zorbel {

/// The mirror controller of a level. To the drawing and the bounce it adds the level's rules: pools and
/// hints, score and progress, crystals, FAST bounces, the history and the undo.
class SwipeTrail final : public MirrorController {
public:
    // Set by the scene.
    Ref<Node> retryPanel, completePanel;
    /// The hint bubble, and the panel that explains bounces which count more than once.
    Ref<Node> ZorbelBasicTutorialPanel, MultipleReflectionsTutorialPanel;
    /// The SLOW button's bubble, the object above its symbol, and that symbol's picture in a refusal.
    Ref<Node> slowTutorial, slowTutorialSymbol;
    std::string slowTutorialSprite;
    /// The objects that carry the other components of the level.
    Ref<Node> myProgressSlider, myScreenEdges, myFAST, mySlowButton, myGarbageButton, myStopWatch,
        DiamondSpawner, myGate, myBlackHole, comfortZone;
    /// The Zorbel's tail.
    Ref<Node> Zorbel2PS;
    /// The undo's arrow, an image, and its countdown.
    Ref<Node> redoLast5Arrow;
    Ref<Text> countDownText;
    /// A line that shows which piece of the mirror was hit; it removes itself.
    Template myFeedbackReflection;
    /// The picture of the splinters that a hit knocks off the gate.
    std::string squareGateTexture;

    void collisionWithEdgeColSegment(const Collision& myCol) override;
    /// Something has touched a segment of a crystal.
    void collisionWithEdgeColSegmentHex(const Collision& myCol, Node& segmentOfEdgeCol);

    /// SLOW may take that many steps off for that price. If not, its bubble says why.
    bool possibleToSlowDown(int amount, float diamondPrice);
    /// Takes the level back to the oldest bounce kept, counts down, and relaunches the Zorbel from there.
    void moveZorbel5BouncesBack();
    /// Relaunches the Zorbel in a completed level that the player keeps playing.
    void continueWhereILeftoff();
    /// Removes the lines that a developer has drawn to trace a bounce.
    void destroyLine();

private:
    void onStart() override;
    void onFrame() override;

    // Drawing.
    float boxMargin() const override { return 0.1f; }
    void onVertexAdded(Node& marker) override;
    void onVertexTakenBack() override;
    void onStrokeFinished() override;
    void onStrokeTooClose() override;
    void explainWhyHeCannotDraw();
    void finishIfOutOfTheBox();
    void reportConsumedVertices();

    // Bouncing.
    Vec2 previousPosition() const override;
    bool refracts() const override;
    void onPieceHit(Vec2 from, Vec2 to) override;
    void bounceOffMirror(Vec2 contact);
    void scoreMirrorBounce();
    void addReflections(int count);
    void explainMultipleReflections(std::string_view text);
    void applySpeedRule();
    void report(std::string_view event, int value);
    Routine spawnDiamondWhereLastMirrorImpact(Vec2 pointOfSpawn, float delay);

    // Crystals.
    Vec2 reflexionAngleHex(Vec2 mirrorTouchPoint, Node& segmentOfEdgeColHex);
    void hitGate();
    /// Knocks splinters off the gate, and readies the next ones.
    void playGateImpactPS();
    void breakGate();
    /// Thins the gate's inner lines as it loses its life.
    void changeGateColor(int currentGateLife, int gateTotalLife);
    void getInitialInnerGateLineWidths();

    // The history.
    zorbelInPast captureBounce(Vec2 target) const;
    Routine moveZorbel5Back(zorbelInPast record);
    void putZorbelBack(const zorbelInPast& record);
    void restoreScore(const zorbelInPast& record);
    void restoreLevelObjects(const zorbelInPast& record);
    void restoreDiamondsOnScreen(const zorbelInPast& record);
    void holdForCountdown(bool held);
    /// What a relaunch after the run's end begins with: a clean screen and a frame that ends runs again.
    void reopenRun();
    /// Forgets the bounces so far, and makes a later undo possible.
    void beginIncarnation();
    Routine makeProgressBarFull();

    BounceHistory pastZorbel;
    Ref<ParticleSystem> psForMirrorDrawInterrupted;
    Vec3 ZorbelInitialScale;
    /// The taps before the launch were still going on in the last frame.
    bool heWasTappingTheZorbel = true;
    int iShowedMultipleReflectionsTutorial = 0;
    /// The start and end width of each of the gate's lines before the first hit.
    std::vector<Vec2> myInnerGateLine;
};

}  // namespace zorbel
