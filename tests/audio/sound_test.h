#pragma once

#include "audio/sound_manager.h"
#include "scenes/sounds.h"
#include "state/singleton.h"
#include "support/engine_test.h"

namespace zorbel {

/// A test of the game's real sounds, in a scene with nothing else that could ask for one.
class SoundTest : public EngineTest {
protected:
    explicit SoundTest(std::string_view recording = {}) : EngineTest(recording) {}

    /// Boots the game state and the sound manager. Their first frame is still to come.
    void boot(bool music, bool effects = true) {
        load([](World& w) { addSounds(w, w.addNode("gameState").add<singleton>(Settings{})); });
        game().soundIsOn = music;
        game().soundFXIsOn = effects;
    }

    static soundManager& sound() { return *soundManager::sound; }
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds * 60))); }

    /// Plays frames until a condition holds, for five minutes at most, and gives their number.
    int framesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 18000; ++frames) step();
        EXPECT_TRUE(condition());
        return frames;
    }

    /// The clips of the sources that are playing.
    std::vector<std::string> playing() {
        std::vector<std::string> clips;
        for (const AudioSource* source : world.findComponents<AudioSource>()) {
            if (source->isPlaying()) clips.push_back(source->clip);
        }
        return clips;
    }

    /// The first source that holds a clip; empty if there is none.
    Ref<AudioSource> sourceOf(std::string_view clip) {
        for (AudioSource* source : world.findComponents<AudioSource>()) {
            if (source->clip == clip) return source;
        }
        return {};
    }
};

}  // namespace zorbel
