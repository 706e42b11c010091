/*
 * Turns a recipe into finished frames: the parts are played dry, echoes and reverb are added, and
 * the sum is filtered, levelled and faded. Notes that start before 0 are played in full on a
 * timeline shifted by a lead, which is cut off again afterwards. The overlay for a loop comes
 * last, because it needs a ring that has already faded to nothing.
 */
#include "synth/mixdown.h"

#include "synth/room.h"
#include "synth/tone.h"

namespace zorbel::synth {

namespace {

/// Seconds between the earliest note and the clip's start.
double leadIn(const Recipe& recipe) {
    double earliest = 0;
    for (const Part& part : recipe.parts) {
        for (const Note& note : part.notes) earliest = std::min(earliest, note.start);
    }
    return -earliest;
}

void addSignal(Signal& target, const Signal& source, float gain) {
    for (std::size_t i = 0; i < target.size(); ++i) target[i].add(source[i], gain);
}

/// One pass through the parts, with the echo and the reverb.
Signal perform(const Recipe& recipe) {
    const double lead = leadIn(recipe);
    Signal mix(toFrames(lead + recipe.length + recipe.ring));
    Signal toReverb = mix, toEcho = mix, played;
    Random random(1);
    for (const Part& part : recipe.parts) {
        played.assign(mix.size(), {});
        for (Note note : part.notes) {
            note.start += lead;
            for (const Layer& layer : part.instrument)
                addTone(played, layer, note, recipe.loop ? recipe.length : 0, random);
        }
        addSignal(mix, played, 1);
        addSignal(toReverb, played, part.reverb);
        addSignal(toEcho, played, part.echo);
    }

    const Signal echoes = echoesOf(toEcho, recipe.echoTime);
    addSignal(mix, echoes, 1);
    addSignal(toReverb, echoes, 0.5f);
    addReverb(mix, toReverb, recipe.reverbTime);
    // Cutting only now lets the echoes and the reverb of early notes carry on past the start.
    mix.erase(mix.begin(), mix.begin() + toFrames(lead));
    return mix;
}

/// Sets the level, removes what is too low to hear, and brings both ends to rest.
void finish(Signal& signal, const Recipe& recipe) {
    // With a lead the cut falls among notes that already sound, so it gets 20 ms instead of half a
    // millisecond.
    const auto fadeIn = static_cast<float>(toFrames(leadIn(recipe) > 0 ? 0.02 : 0.0005));
    const auto fadeOut = static_cast<float>(toFrames((recipe.ring > 0 ? recipe.ring : recipe.length) / 4));
    Filter left(28), right(28);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float gain = recipe.gain * ease(i / fadeIn) * ease((signal.size() - 1 - i) / fadeOut);
        signal[i] = {left.highpass(signal[i].left) * gain, right.highpass(signal[i].right) * gain};
    }
}

}  // namespace

Signal mixDown(const Recipe& recipe) {
    Signal signal = perform(recipe);
    finish(signal, recipe);
    if (recipe.loop) {
        const std::size_t length = toFrames(recipe.length);
        // Runs upwards on purpose: if the ring is longer than the length, the frames read here
        // already hold their own overlap, so several passes pile up.
        for (std::size_t i = length; i < signal.size(); ++i) signal[i].add(signal[i - length]);
    }
    return signal;
}

}  // namespace zorbel::synth
