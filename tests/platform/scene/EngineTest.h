#pragma once

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelvar::platform::testing {

// A fresh engine per test, a hook list for HookRecorder and the captured log.
// The list and the log are declared first so that they outlive the engine's
// shutdown, which runs hooks too.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = Time::FIXED_STEP_SECONDS;

    // Registers the scene, loads it and runs the frame that does so.
    Scene& LoadNow(
        const std::string& name, SceneBuilder builder = [](Scene&) {},
        LoadSceneMode mode = LoadSceneMode::Additive) {
        engine.Scenes().RegisterScene(name, std::move(builder));
        engine.Scenes().LoadScene(name, mode);
        engine.Step(FRAME_SECONDS);
        return *engine.Scenes().FindScene(name);
    }

    CapturingLogSink log;
    std::vector<std::string> hooks;
    Engine engine;
};

} // namespace quelvar::platform::testing
