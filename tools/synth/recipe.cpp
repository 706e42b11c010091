/*
 * Reads a recipe line by line; the first word of a line picks what it does, and a line that starts
 * with no keyword is notes. One Reader carries the tempo, the current instrument, the part and the
 * beat from line to line and through included files, so order matters. A tempo counts only for
 * what follows it, a layer needs an instrument before it, and a note needs a part. Beats become
 * seconds as soon as they are read.
 */
#include "synth/recipe.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/scene/random.h"

namespace zorbel::synth {

namespace {

using Words = std::span<const std::string>;

// Maps an option's name to the field it sets, so that withOptions can fill any of the structs.
template <class T>
using Options = std::map<std::string, float T::*>;

/// How the notes of a part are played.
struct Playing {
    float gain = 1;
    float pan = 0;
    /// Each note's pan strays from the part's by up to this much.
    float spread = 0;
    float reverb = 0;
    float echo = 0;
    /// The beat on which the part begins.
    float from = 0;
};

/// A shower of notes at random times and pitches, which thins out and fades.
struct Scatter {
    float count = 1;
    /// In beats.
    float over = 1;
    /// In hertz.
    float low = 440;
    float high = 880;
};

const Options<Layer> kLayerOptions{
    {"gain", &Layer::gain},       {"pan", &Layer::pan},         {"ratio", &Layer::ratio},
    {"detune", &Layer::detune},   {"attack", &Layer::attack},   {"decay", &Layer::decay},
    {"release", &Layer::release}, {"bend", &Layer::bend},       {"sweep", &Layer::sweep},
    {"fm", &Layer::fm},           {"fmRatio", &Layer::fmRatio}, {"glide", &Layer::glide},
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"rate", &Layer::rate},
    {"lowpass", &Layer::lowpass}, {"band", &Layer::band},
};
const Options<Playing> kPartOptions{
    {"gain", &Playing::gain},     {"pan", &Playing::pan},   {"spread", &Playing::spread},
    {"reverb", &Playing::reverb}, {"echo", &Playing::echo}, {"from", &Playing::from},
};
const Options<Scatter> kScatterOptions{
    {"count", &Scatter::count}, {"over", &Scatter::over}, {"low", &Scatter::low}, {"high", &Scatter::high}};
const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
const std::map<std::string, int> kSemitonesFromA{
    {"C", -9},  {"C#", -8}, {"D", -7},  {"Eb", -6}, {"E", -5}, {"F", -4},
    {"F#", -3}, {"G", -2},  {"G#", -1}, {"A", 0},   {"Bb", 1}, {"B", 2},
};

constexpr double kBeatsPerBar = 4;

template <class Map>
const auto& lookUp(const Map& map, const std::string& name, const std::string& kind) {
    const auto entry = map.find(name);
    if (entry == map.end()) throw std::runtime_error("unknown " + kind + " \"" + name + "\"");
    return entry->second;
}

float number(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "3x" leaves `end` on the x and is
    // refused. After a full match `end` is on the string's closing zero.
    if (error != std::errc{} || *end) throw std::runtime_error("\"" + text + "\" is not a number");
    return value;
}

/// The frequency of a pitch such as "F#4".
float hertz(const std::string& pitch) {
    // The last character is the octave and the rest is the name. "F#4" gives -3 / 12 + 4 - 4 =
    // -0.25 octaves from 440, about 370 Hz.
    const int semitones = lookUp(kSemitonesFromA, pitch.substr(0, pitch.size() - 1), "pitch");
    return 440 * std::exp2(semitones / 12.0f + number(pitch.substr(pitch.size() - 1)) - 4);
}

/// Cuts a word at a mark, and gives what followed the mark.
std::string cutAt(std::string& word, char mark) {
    const std::size_t at = word.find(mark);
    // A missing mark and a mark with nothing after it both give an empty string.
    if (at == std::string::npos) return {};
    std::string rest = word.substr(at + 1);
    word.resize(at);
    return rest;
}

template <class T>
T withOptions(T target, const Options<T>& options, Words words) {
    for (std::string name : words) {
        // An option without "=" gets an empty value, which number() refuses.
        const std::string value = cutAt(name, '=');
        target.*lookUp(options, name, "option") = number(value);
    }
    return target;
}

class Reader {
public:
    Recipe recipe;

    void readFile(const std::filesystem::path& file) {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot read " + file.string());
        int lineNumber = 0;
        for (std::string line; std::getline(stream, line);) {
            ++lineNumber;
            std::istringstream text(line.substr(0, line.find("//")));
            const std::vector<std::string> words(std::istream_iterator<std::string>{text}, {});
            try {
                if (!words.empty()) readLine(words, file.parent_path());
            } catch (const std::runtime_error& error) {
                // An error in an included file passes through here once for each file that led to
                // it, so the message lists the whole chain, outermost first.
                throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " +
                                         error.what());
            }
        }
    }

private:
    void readLine(Words words, const std::filesystem::path& folder) {
        const std::string& keyword = words[0];
        const auto argument = [&]() -> const std::string& {
            // This check also guards the calls to words.subspan(2), which need at least two words;
            // so argument() has to come before them.
            if (words.size() < 2) throw std::runtime_error(keyword + " needs a value");
            return words[1];
        };

        if (keyword == "use") {
            // The path is relative to the file that holds this line, not to the working directory.
            readFile(folder / argument());
        } else if (keyword == "tempo") {
            beatSeconds_ = 60.0 / number(argument());
        } else if (keyword == "length" || keyword == "loop") {
            // Converted with the tempo so far: 8 beats last 4 seconds after "tempo 120", but 8
            // seconds if no tempo came before.
            recipe.length = number(argument()) * beatSeconds_;
            recipe.loop = keyword == "loop";
        } else if (keyword == "ring") {
            recipe.ring = number(argument());
        } else if (keyword == "decibels") {
            recipe.gain = std::pow(10.0f, number(argument()) / 20);
        } else if (keyword == "reverb") {
            recipe.reverbTime = number(argument());
        } else if (keyword == "echo") {
            recipe.echoTime = static_cast<float>(number(argument()) * beatSeconds_);
        } else if (keyword == "instrument") {
            // A new name makes an empty instrument, while a known one keeps its layers and gets
            // more. The pointer stays valid as others are added, since a map does not move its
            // entries.
            instrument_ = &instruments_[argument()];
            // Options on this line become the starting values of each layer below it, which the
            // layer's own options override.
            layerDefaults_ = withOptions(Layer{}, kLayerOptions, words.subspan(2));
        } else if (kWaves.contains(keyword)) {
            if (!instrument_) throw std::runtime_error("a layer needs an instrument");
            instrument_->push_back(withOptions(layerDefaults_, kLayerOptions, words.subspan(1)));
            instrument_->back().wave = kWaves.at(keyword);
        } else if (keyword == "part") {
            const Instrument& instrument = lookUp(instruments_, argument(), "instrument");
            playing_ = withOptions(Playing{}, kPartOptions, words.subspan(2));
            // The part takes a copy of the instrument, so layers added further down do not reach
            // it.
            recipe.parts.push_back({instrument, {}, playing_.reverb, playing_.echo});
            // May be negative, which puts notes before the clip's start. The note length is not
            // reset and carries over from the part before.
            beat_ = playing_.from;
        } else if (keyword == "scatter") {
            scatter(withOptions(Scatter{}, kScatterOptions, words.subspan(1)));
        } else if (keyword == "repeat") {
            // Each pass goes on from the beat where the last one ended. A fraction counts as a
            // whole pass, so 2.5 plays three times.
            for (float times = number(argument()); times > 0; --times) readNotes(words.subspan(2));
        } else {
            readNotes(words);
        }
    }

    void readNotes(Words words) {
        for (std::string word : words) {
            if (word == "|") {
                // Bars count from beat 0, not from where the part begins. The tolerance forgives
                // the rounding of lengths such as a third of a beat.
                if (std::abs(std::remainder(beat_, kBeatsPerBar)) > 1e-3)
                    throw std::runtime_error("a bar line falls on beat " + std::to_string(beat_));
                continue;
            }
            const std::string accent = cutAt(word, '@');
            // The new length also holds for the words after this one.
            if (const std::string beats = cutAt(word, ':'); !beats.empty()) noteBeats_ = number(beats);
            // A "-" adds no note, but the beat still moves on below, which makes it a rest.
            while (!word.empty() && word != "-") {
                const std::string others = cutAt(word, '+');
                addNote(beat_, hertz(word), accent.empty() ? 1 : number(accent));
                word = others;
            }
            beat_ += noteBeats_;
        }
    }

    void scatter(const Scatter& shower) {
        for (float i = 0; i < shower.count; ++i) {
            // Gives each note its own slice of the shower. Squaring this for the time crowds the
            // notes towards the start: halfway through the count, only a quarter of the span has
            // passed.
            const float progress = (i + random_.unit()) / shower.count;
            // The beat itself does not move, so notes that follow sound together with the shower.
            addNote(beat_ + shower.over * progress * progress,
                    shower.low * std::pow(shower.high / shower.low, random_.unit()),
                    (1 - 0.85f * progress) * random_.range(0.5f, 1));
        }
    }

    void addNote(double beat, float frequency, float gain) {
        if (recipe.parts.empty()) throw std::runtime_error("a note needs a part");
        // The pan draws a random number even when the spread is 0, so a change of spread does not
        // shift the later draws.
        recipe.parts.back().notes.push_back({beat * beatSeconds_, noteBeats_ * beatSeconds_, frequency,
                                             gain * playing_.gain,
                                             playing_.pan + playing_.spread * random_.range(-1, 1)});
    }

    std::map<std::string, Instrument> instruments_;
    Instrument* instrument_ = nullptr;
    Layer layerDefaults_;
    Playing playing_;
    double beatSeconds_ = 1;
    /// Where the next note falls, and how long it is unless it says otherwise.
    double beat_ = 0;
    double noteBeats_ = 1;
    Random random_{1};
};

}  // namespace

Recipe readRecipe(const std::filesystem::path& file) {
    Reader reader;
    reader.readFile(file);
    if (reader.recipe.length <= 0) throw std::runtime_error(file.string() + ": it needs a length or a loop");
    return reader.recipe;
}

}  // namespace zorbel::synth
