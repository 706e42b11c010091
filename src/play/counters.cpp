#include "play/counters.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "levels/level_state.h"
#include "play/bubbles.h"

namespace zorbel {
namespace {

/// Where the hint bubble goes to tell of an exhausted pool, in canvas units.
constexpr Vec3 kPoolHintPosition{0, -169, 0};

/// What the level allows, or asks for, of mirrors or of mirror points.
struct Budget {
    bool limited;
    bool toConsume;
    int pool;
    std::string_view hint;

    /// Shows what a count leaves, and the hint if that exhausts a limited pool. True if some pool is left.
    bool show(int count, Text& counter, Node& hintBubble) const {
        counter.text = toConsume ? fmt::to_string(level().totalProgress - static_cast<float>(count))
                                 : fmt::to_string(pool - count);
        if (limited && count >= pool) {
            hintBubble.parent()->transform().localPosition = kPoolHintPosition;
            showHint(hintBubble, hint);
        }
        return count < pool;
    }
};

}  // namespace

bool levelCountsMirrors() {
    return level().levelHasMirrorCount || level().levelHasToConsumeMirrors;
}

bool levelCountsVertices() {
    return level().levelHasVertexCount || level().levelHasToConsumeVertex;
}

void countingMirrors::setTheNumberOfMirrors(int youTellMe) {
    const Budget budget{level().levelHasMirrorCount, level().levelHasToConsumeMirrors,
                        level().levelMirrorPool, kNoMirrorsLeft};
    mirrorCount = youTellMe;
    heStillCanDrawMirrors = budget.show(mirrorCount, *mirrorCounterTextBox, *ZorbelBasicTutorialPanel);
}

void countingVertices::setTheNumberOfVertices(int youTellMe) {
    const Budget budget{level().levelHasVertexCount, level().levelHasToConsumeVertex, level().levelVertexPool,
                        kNoVerticesLeft};
    vertexCount = youTellMe;
    heStillCanDrawVertices = budget.show(vertexCount, *vertexCounterTextBox, *ZorbelBasicTutorialPanel);
}

}  // namespace zorbel
