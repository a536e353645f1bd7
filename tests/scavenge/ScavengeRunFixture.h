#pragma once

#include "core/content/ContentManager.h"
#include "core/content/ContentRegistration.h"
#include "core/content/StorageManager.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveEvent.h"
#include "frontend/PreStartupManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeClock.h"
#include "scavenge/run/ScavengeManager.h"
#include "scenes/flow/FlowScenes.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "support/SceneFileErrors.h"
#include "support/TestDataFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace quelvar::testing {

// Scripted input that can also press a key in the next frame, for presses
// timed by the run rather than by frame number.
class RunInput : public platform::HeadlessInput {
public:
    using HeadlessInput::HeadlessInput;
    void PressNextFrame(platform::Key key) { _next.push_back(key); }
    void Hold(platform::Key key) { PressKey(key); }
    void Release(platform::Key key) { ReleaseKey(key); }

protected:
    void CollectEvents() override {
        HeadlessInput::CollectEvents();
        for (auto key : _released)
            ReleaseKey(key);
        _released = std::move(_next);
        _next.clear();
        for (auto key : _released)
            PressKey(key);
    }

private:
    std::vector<platform::Key> _next;
    std::vector<platform::Key> _released;
};

// The game from its first scene to the menu, headless, with the shipped
// content; then a new run through GameManager.StartScavenge on the test ship.
// The run's manager and pod events are written down as they come.
class ScavengeRunTest : public platform::testing::EngineTest {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr int KEY_FRAME = 420;
    static constexpr int MENU_FRAMES = 900;

    ScavengeRunTest();
    ~ScavengeRunTest() override;

    SaveEvent& SaveEventOf(const std::string& tag);
    void ToMenu();
    void StartRun();
    void Frame();
    // False when the condition did not come within the frames.
    bool StepUntil(const std::function<bool()>& condition, int frames);
    // Steps until the hunt's time-out comes with the next frame.
    void StepUntilTimeOutIsNext();
    bool Explore() {
        return StepUntil([this] { return Manager()->ScavengeState() == ScavengeState::Exploration; }, 600);
    }
    bool HuntShows(int secondsLeft) {
        return StepUntil(
            [this, secondsLeft] {
                return Manager()->ScavengeState() == ScavengeState::Hunt &&
                       Manager()->CurrentTime() == secondsLeft;
            },
            6000);
    }

    // The run's manager, not the global hub, which is one too.
    ScavengeManager* Manager() const {
        for (auto* manager : platform::FindAll<ScavengeManager>())
            if (!dynamic_cast<GlobalScavengeManagerEventsHub*>(manager)) return manager;
        return nullptr;
    }
    PlayerController* Avatar() const { return platform::FindFirst<PlayerController>(); }
    void PlaceAvatar(platform::Vector3 at) const { Avatar()->Object().Transform().SetPosition(at); }
    std::vector<std::string> Errors() const {
        return WithoutMissingSceneAssets(log.Texts(platform::LogLevel::Error));
    }

    TestDataFolders folder{"quelvar_scavenge_"};
    platform::UiRoot screen;
    platform::HeadlessRenderer renderer;
    platform::AssetBundles bundles{renderer};
    platform::ScopedMainBundles mainBundles{bundles};
    RunInput input{{{KEY_FRAME, platform::ScriptedKey{platform::Key::Space}}}};
    platform::AssetDatabase assets;
    ScavengeSceneAssets sceneAssets;
    std::vector<std::string> events;
    std::vector<std::string> requests;
    double lastTick = -1;
};

} // namespace quelvar::testing
