// zorbel-synth RECIPE CLIP.wav bakes one sound.

#include <iostream>
#include <stdexcept>

#include "host/sound/wav_file.h"
#include "synth/mixdown.h"

namespace {

using namespace zorbel;

void bake(const std::filesystem::path& recipeFile, const std::filesystem::path& clipFile) {
    const synth::Recipe recipe = synth::readRecipe(recipeFile);
    std::vector<float> samples;
    for (const synth::Frame& frame : synth::mixDown(recipe)) {
        for (const float sample : {frame.left, frame.right}) {
            // Written as a negation so that a NaN, which fails each comparison, is refused too.
            // The writer is made after this loop, so a recipe that clips never reaches it.
            if (!(std::abs(sample) < 1)) throw std::runtime_error(recipeFile.string() + ": it clips");
            samples.push_back(sample);
        }
    }
    // The length leaves out the ring, so with a ring it is less than the number of frames
    // appended. Each frame is two samples, left first.
    WavWriter(clipFile, synth::toFrames(recipe.length)).append(samples);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: zorbel-synth RECIPE CLIP.wav");
        bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
