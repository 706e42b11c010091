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

/// Counts what the player uses up by drawing, and shows what is left of the level's pool or target.
class DrawingCounter : public Script {
public:
    // Set by the scene.
    Ref<Text> counterTextBox;
    /// The hint bubble, which tells of an exhausted pool.
    Ref<Node> ZorbelBasicTutorialPanel;

protected:
    struct Budget {
        bool limited;
        bool toConsume;
        int pool;
        std::string_view hint;
    };
    virtual Budget budget() const = 0;

    void onStart() override { show(); }
    int count() const { return count_; }
    bool poolIsLeft() const { return poolIsLeft_; }
    void setCount(int count);
    /// The same, with the hint if that exhausts the pool.
    void raiseCountTo(int count);

private:
    void show();

    int count_ = 0;
    bool poolIsLeft_ = true;
};

/// Counts mirrors.
class countingMirrors final : public DrawingCounter {
public:
    /// Empty until the counter's object has been active.
    static inline Ref<countingMirrors> countMirr;

    void add1Mirror() { raiseCountTo(count() + 1); }
    bool heCanStillDrawMirr() const { return poolIsLeft(); }
    int getTheNumberOfMirrors() const { return count(); }
    void setTheNumberOfMirrors(int youTellMe) { raiseCountTo(youTellMe); }

private:
    void onCreate() override { countMirr = this; }
    Budget budget() const override;
};

/// Counts mirror points.
class countingVertices final : public DrawingCounter {
public:
    /// Empty until the counter's object has been active.
    static inline Ref<countingVertices> countVertex;

    void add1Vertex() { raiseCountTo(count() + 1); }
    void subtract1Vertex() { setCount(count() - 1); }
    bool heCanStillDrawVertex() const { return poolIsLeft(); }
    int getTheNumberOfVertices() const { return count(); }
    void setTheNumberOfVertices(int youTellMe) { raiseCountTo(youTellMe); }

private:
    void onCreate() override { countVertex = this; }
    Budget budget() const override;
};

}  // namespace zorbel
