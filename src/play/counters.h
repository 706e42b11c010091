#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Text;

/// What the hint bubble says of an exhausted pool.
inline constexpr std::string_view kNoMirrorsLeft = "All mirrors for this level already used";
inline constexpr std::string_view kNoVerticesLeft = "All mirror points for this level already used";

/// The level limits mirrors, or mirror points, or wants them used up. Only then is their counter there.
bool levelCountsMirrors();
bool levelCountsVertices();

/// Counts mirrors, and shows what is left of the level's pool or target.
class countingMirrors final : public Script {
public:
    /// Empty until the counter's object has been active.
    static inline Ref<countingMirrors> countMirr;

    // Set by the scene.
    Ref<Text> mirrorCounterTextBox;
    /// The hint bubble, which tells of an exhausted pool.
    Ref<Node> ZorbelBasicTutorialPanel;

    void add1Mirror() { setTheNumberOfMirrors(mirrorCount + 1); }
    /// Only of use on a level that limits mirrors.
    bool heCanStillDrawMirr() const { return heStillCanDrawMirrors; }
    int getTheNumberOfMirrors() const { return mirrorCount; }
    void setTheNumberOfMirrors(int youTellMe);

private:
    void onCreate() override { countMirr = this; }
    void onStart() override { setTheNumberOfMirrors(0); }

    int mirrorCount = 0;
    bool heStillCanDrawMirrors = true;
};

/// The same for mirror points, of which a tap's is given back.
class countingVertices final : public Script {
public:
    static inline Ref<countingVertices> countVertex;

    // Set by the scene.
    Ref<Text> vertexCounterTextBox;
    Ref<Node> ZorbelBasicTutorialPanel;

    void add1Vertex() { setTheNumberOfVertices(vertexCount + 1); }
    void subtract1Vertex() { setTheNumberOfVertices(vertexCount - 1); }
    bool heCanStillDrawVertex() const { return heStillCanDrawVertices; }
    int getTheNumberOfVertices() const { return vertexCount; }
    void setTheNumberOfVertices(int youTellMe);

private:
    void onCreate() override { countVertex = this; }
    void onStart() override { setTheNumberOfVertices(0); }

    int vertexCount = 0;
    bool heStillCanDrawVertices = true;
};

}  // namespace zorbel
