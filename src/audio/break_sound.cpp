#include "audio/break_sound.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "state/singleton.h"

namespace zorbel {

namespace {

/// The bounds of a random draw.
struct Range {
    float low = 0;
    float high = 0;
};

struct FixedVolume {
    float overMusic;
    float alone;
};

struct Layer {
    std::string_view clip;
    /// Added to the template's pitch.
    Range pitchShift;
    /// Added to the volume, unless the layer has a fixed one.
    Range volumeShift;
    /// Game seconds before it plays.
    Range delay;
    std::optional<FixedVolume> fixedVolume;
    bool logsVolume = false;
};

constexpr std::string_view kKnock = "breakSound/break_1";
constexpr std::string_view kShards = "breakSound/break_2";
constexpr std::string_view kImpact = "breakSound/break_4";

/// Layers 1 to 14.
constexpr std::array<Layer, 14> kLayers{{
    {kShards, {0.2f, 0.4f}, {}, {}, FixedVolume{0.1f, 0.25f}},
    {kImpact, {0.1f, 0.5f}, {}, {}, FixedVolume{0.8f, 0.6f}},
    {kKnock, {0.4f, 0.6f}, {0, 0.2f}, {0.02f, 0.02f}},
    {kShards, {0.2f, 0.4f}, {}, {0.2f, 0.2f}, {}, true},
    {kShards, {0.3f, 0.4f}, {-0.3f, -0.3f}, {0.3f, 0.3f}, {}, true},
    {kShards, {0.3f, 0.6f}, {-0.35f, -0.35f}, {0.55f, 0.55f}, {}, true},
    {kShards, {0.4f, 0.6f}, {-0.1f, 0.2f}, {0.65f, 0.65f}},
    {kShards, {0.4f, 0.6f}, {-0.1f, 0.2f}, {0.7f, 0.7f}},
    {kShards, {-0.4f, 0.5f}, {-0.1f, 0.2f}, {0.78f, 0.78f}},
    {kShards, {0, 0.2f}, {}, {0.8f, 0.8f}},
    {kShards, {0.2f, 0.4f}, {-0.5f, 0}, {0.82f, 0.82f}},
    {kShards, {0.4f, 0.6f}, {-0.6f, 0}, {0.84f, 0.84f}},
    {kShards, {0.6f, 0.7f}, {-0.7f, 0}, {1.18f, 1.18f}},
    {kShards, {0.7f, 0.8f}, {-0.1f, 0.2f}, {1.28f, 1.28f}},
}};
constexpr Layer kAnyOtherLayer{kShards, {0.2f, 0.7f}, {-1.3f, 0.3f}, {0.25f, 0.61f}};
/// Added to the template's volume, for every layer.
constexpr Range kStartVolumeShift{-0.1f, 0.2f};

}  // namespace

void breakSound::onStart() {
    // The layers' draws come from the source that never affects play, so a run is the same with sound off.
    const auto draw = [this](Range range) { return world().particleRandom.range(range.low, range.high); };
    AudioSource& sound = source();
    sound.setVolume(sound.volume() + draw(kStartVolumeShift));
    if (!game().effectsAreOn()) return;

    const int theNthPrefab = static_cast<int>(std::floor(10 * transform().position().z));
    const bool listed = theNthPrefab >= 1 && theNthPrefab <= std::ssize(kLayers);
    const Layer& layer = listed ? kLayers[theNthPrefab - 1] : kAnyOtherLayer;
    if (!listed) {
        log("Case default processed");
    } else if (!layer.fixedVolume) {
        log("Case {} processed", theNthPrefab);
    }

    sound.clip = layer.clip;
    sound.pitch += draw(layer.pitchShift);
    float volume = sound.volume() + draw(layer.volumeShift);
    if (layer.fixedVolume)
        volume = game().soundIsOn ? layer.fixedVolume->overMusic : layer.fixedVolume->alone;
    sound.setVolume(volume);
    if (layer.logsVolume) log("The volume of Sound {} is: {}", theNthPrefab, volume);
    startRoutine(playBreakSound(draw(layer.delay)));
}

void breakSound::onFrame() {
    if (iPlayedTheSound) EffectSound::onFrame();
}

Routine breakSound::playBreakSound(float delay) {
    if (delay > 0) co_await seconds(delay);
    source().play();
    iPlayedTheSound = true;
}

}  // namespace zorbel
