/*
 * Picks the retry panel's title by testing the failed run against the level's rules. Each test
 * needs a feature switched on in the config as well as a matching fact about the run, so counts
 * for an unused feature change nothing.
 */
#include "flow/failure_title.h"

#include "levels/level_config.h"
#include "state/names.h"

namespace zorbel {

FailureTitle failureTitle(const LevelConfig& config, const Failure& failure) {
    const auto fallsShort = [&](int used) { return config.totalProgress > static_cast<float>(used); };

    // The last reason that applies wins.
    FailureTitle title;
    if (failure.inBlackHole && (config.levelHasBlackHole || config.levelHasBlackHoleGravity))
        title.text = "Fell down the black hole!";
    if (config.levelHasVertexCount && failure.vertices >= config.levelVertexPool)
        title.text = "Out of mirror points!";
    if (config.levelHasMirrorCount && failure.mirrors >= config.levelMirrorPool)
        title.text = "Out of mirrors!";
    if (config.levelHasToConsumeVertex && fallsShort(failure.vertices))
        title = {"There are still mirror points left!", 38};
    // With a pool of 3, a total of 5 and 3 mirrors used, this replaces "Out of mirrors!".
    if (config.levelHasToConsumeMirrors && fallsShort(failure.mirrors))
        title = {"There are still mirrors left!", 38};
    // Levels that progress by kSecond never get this title, even with outOfTime set.
    if (config.lvlHasStopWatchObject && config.progressEvent != progress::kSecond && failure.outOfTime)
        title.text = "Out of time";
    return title;
}

}  // namespace zorbel
