#include "play/counters.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "levels/level_state.h"
#include "play/bubbles.h"

namespace zorbel {

bool levelCountsMirrors() {
    return level().levelHasMirrorCount || level().levelHasToConsumeMirrors;
}

bool levelCountsVertices() {
    return level().levelHasVertexCount || level().levelHasToConsumeVertex;
}

void DrawingCounter::setCount(int count) {
    count_ = count;
    poolIsLeft_ = count < budget().pool;
    show();
}

void DrawingCounter::raiseCountTo(int count) {
    setCount(count);
    if (poolIsLeft_ || !budget().limited) return;
    ZorbelBasicTutorialPanel->parent()->transform().localPosition = {0, -169, 0};
    showHint(*ZorbelBasicTutorialPanel, budget().hint);
}

void DrawingCounter::show() {
    if (budget().toConsume) {
        counterTextBox->text = fmt::to_string(level().totalProgress - static_cast<float>(count_));
    } else if (budget().limited) {
        counterTextBox->setNumber(budget().pool - count_);
    }
}

DrawingCounter::Budget countingMirrors::budget() const {
    return {level().levelHasMirrorCount, level().levelHasToConsumeMirrors, level().levelMirrorPool,
            kNoMirrorsLeft};
}

DrawingCounter::Budget countingVertices::budget() const {
    return {level().levelHasVertexCount, level().levelHasToConsumeVertex, level().levelVertexPool,
            kNoVerticesLeft};
}

}  // namespace zorbel
