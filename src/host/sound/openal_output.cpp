#include "host/sound/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <future>
#include <vector>

#include "host/sound/silent_output.h"
#include "host/sound/streamed_voice.h"

namespace zorbel {

namespace {

/// Sounds beyond this many at once wait for a free voice.
constexpr ALCint kMaxVoices = 32;
/// The limiter lets peaks touch full scale, where a file could not tell them from clipping.
constexpr float kRecordingGain = 0.9f;

struct ContextCloser {
    void operator()(ALCcontext* context) const {
        ALCdevice* device = alcGetContextsDevice(context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

/// An OpenAL context, which owns its device.
using Context = std::unique_ptr<ALCcontext, ContextCloser>;

/// Takes over a device and makes it the current one. Empty if it is null or unusable.
Context startMixing(ALCdevice* device, std::vector<ALCint> attributes = {}) {
    if (!device) return {};
    // The limiter keeps sounds that pile up from clipping.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS,
                       0, ALC_MONO_SOURCES, 0, ALC_STEREO_SOURCES, kMaxVoices, 0});
    Context context{alcCreateContext(device, attributes.data())};
    if (context) {
        alcMakeContextCurrent(context.get());
    } else {
        alcCloseDevice(device);
    }
    return context;
}

void ignoreReport(const char*, int, const char*, int, const char*, ...) {}

/// Having no sound device is not an error, but the mixer and the system's sound library would each report it
/// at length on standard error. Setting ALSOFT_LOGLEVEL brings their reports back.
void hushSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (void* setReporter = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreReport))>(setReporter)(ignoreReport);
}

/// Plays voices once it has a context.
class Mixer : public SilentOutput {
public:
    using SilentOutput::SilentOutput;

    Voice start(std::string_view clip, const VoiceSettings& settings, float offset) override {
        if (!context || std::ssize(voices_) >= kMaxVoices) return Voice::None;
        return voices_.try_emplace(Voice{++lastVoice_}, fileOf(clip), settings, offset).first->first;
    }

    void adjust(Voice voice, const VoiceSettings& settings) override {
        if (const auto found = voices_.find(voice); found != voices_.end()) found->second.adjust(settings);
    }

    void stop(Voice voice) override {
        if (const auto found = voices_.find(voice); found != voices_.end()) found->second.fadeOut();
    }

    void advance(float seconds) override {
        for (auto voice = voices_.begin(); voice != voices_.end();)
            voice = voice->second.advance(seconds) ? std::next(voice) : voices_.erase(voice);
    }

protected:
    ALCdevice* device() const { return alcGetContextsDevice(context.get()); }

    Context context;

private:
    std::map<Voice, StreamedVoice> voices_;
    int lastVoice_ = 0;
};

class Speakers final : public Mixer {
public:
    using Mixer::Mixer;

    void setSuspended(bool suspended) override {
        if (opening_.valid()) context = opening_.get();
        if (context) suspended ? alcDevicePauseSOFT(device()) : alcDeviceResumeSOFT(device());
    }

    void advance(float seconds) override {
        if (opening_.valid() && opening_.wait_for(std::chrono::seconds{0}) == std::future_status::ready)
            context = opening_.get();
        Mixer::advance(seconds);
    }

private:
    /// Finding a device can take longer than the rest of the start-up.
    std::future<Context> opening_ =
        std::async(std::launch::async, [] { return startMixing(alcOpenDevice(nullptr)); });
};

class Recorder final : public Mixer {
public:
    Recorder(const std::filesystem::path& folder, const std::filesystem::path& file)
        : Mixer(folder), file_(file) {
        // In floats, since the mixer dithers whole numbers and silence would not be silent.
        context = startMixing(alcLoopbackOpenDeviceSOFT(nullptr),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
        if (!context) throw std::runtime_error("cannot start the mixer for " + file.string());
    }

    void setSuspended(bool suspended) override { suspended_ = suspended; }

    void advance(float seconds) override {
        framesOwed_ += static_cast<double>(seconds) * kSampleRate;
        const auto frames = static_cast<ALCsizei>(framesOwed_);
        framesOwed_ -= frames;
        samples_.assign(frames * kChannels, 0);
        if (!suspended_) {
            Mixer::advance(seconds);
            alcRenderSamplesSOFT(device(), samples_.data(), frames);
            for (float& sample : samples_) sample *= kRecordingGain;
        }
        file_.append(samples_);
    }

private:
    WavWriter file_;
    bool suspended_ = false;
    double framesOwed_ = 0;
    std::vector<float> samples_;
};

}  // namespace

std::unique_ptr<AudioOutput> openSpeakers(const std::filesystem::path& folder) {
    hushSoundLibraries();
    return std::make_unique<Speakers>(folder);
}

std::unique_ptr<AudioOutput> openRecorder(const std::filesystem::path& folder,
                                          const std::filesystem::path& file) {
    return std::make_unique<Recorder>(folder, file);
}

}  // namespace zorbel
