#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/script.h"
#include "harness/temp_folder.h"
#include "host/headless/headless_host.h"

namespace zorbel {

/// A test on a bare engine, whose scenes the test builds itself.
class EngineTest : public testing::Test {
protected:
    /// With a file name, the mix is recorded under it in `folder`.
    explicit EngineTest(std::string_view recording = {})
        : host({.dataDir = folder.path(), .audioOut = recording.empty() ? "" : folder.path() / recording},
               false) {}

    /// Replaces the scene with one that holds a camera and what `build` adds.
    void load(const SceneBuilder& build) {
        world.registerScene("test", [build](World& w) {
            w.addNode("camera").add<Camera>();
            build(w);
        });
        world.loadScene("test");
        world.endFrame();
    }

    void step(int frames = 1, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engine.frame(seconds, false);
    }

    TempFolder folder;
    HeadlessHost host;
    InputQueue& input = *host.platform().input;
    /// Outlives the engine, so that scripts may note things in their last hooks.
    std::vector<std::string> events;
    Engine engine{host.platform(), 1};
    World& world = engine.world();
};

}  // namespace zorbel
