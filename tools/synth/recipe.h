#pragma once

#include <filesystem>
#include <vector>

/// The synthesiser that bakes the game's sounds. assets/sounds/README.md describes its language.
namespace zorbel::synth {

enum class Wave { Sine, Saw, Noise };

/// One oscillator of an instrument, with its envelope and filters. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    /// A factor on the note's frequency, and an offset from that in cents.
    float ratio = 1;
    float detune = 0;

    float attack = 0.004f;
    /// Above 0 the layer is struck: it falls by 60 dB in this time, however long the note is.
    float decay = 0;
    /// Otherwise it is held, and fades for this long after the note.
    float release = 0.1f;

    /// Offsets at the note's start, which settle with the time constant `glide`: of the pitch in semitones,
    /// of the low-pass in octaves, and the depth in radians of a phase modulation at `fmRatio` times the
    /// pitch.
    float bend = 0;
    float sweep = 0;
    float fm = 0;
    float fmRatio = 1;
    float glide = 0.1f;

    /// Wobbles at `rate` hertz: of the pitch in cents, and of the volume from 0 to 1.
    float vibrato = 0;
    float tremolo = 0;
    float rate = 5;

    /// The cut-off in hertz; 0 for none.
    float lowpass = 0;
    /// The sharpness (Q) of a band-pass that follows the pitch; 0 for none.
    float band = 0;
};

using Instrument = std::vector<Layer>;

struct Note {
    /// In seconds. What sounds before 0 is cut off.
    double start = 0;
    double length = 0;
    float hertz = 0;
    float gain = 1;
    float pan = 0;
};

/// What one instrument plays, and how much of it goes to the reverb and the echo.
struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    float reverb = 0;
    float echo = 0;
};

/// Everything that makes one clip. Times are in seconds.
struct Recipe {
    double length = 0;
    /// How long it rings on past its length.
    double ring = 0;
    bool loop = false;
    float gain = 1;
    /// The time in which the reverb falls by 60 dB, and the time between echoes.
    float reverbTime = 1;
    float echoTime = 0.25f;
    std::vector<Part> parts;
};

/// Reads a recipe. A mistake in it is thrown as std::runtime_error, which names the file and the line.
Recipe readRecipe(const std::filesystem::path& file);

}  // namespace zorbel::synth
