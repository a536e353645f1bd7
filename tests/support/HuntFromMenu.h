#pragma once

#include "support/CampaignRun.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/input/IInput.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Find.h"
#include "platform/ui/UiInputRouter.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scenes/scavenge/ScavengeScene.h"

#include <filesystem>
#include <functional>
#include <set>

namespace quelvar::testing {

// The keyboard as a test plays it: keys held until let go, and single presses of one frame.
class ScriptedKeyboard : public platform::IInput {
public:
    void Hold(const std::set<platform::Key>& keys) { _wanted = keys; }
    void Press(platform::Key key) { _presses.insert(key); }

protected:
    void CollectEvents() override {
        for (auto key : _down)
            if (!_wanted.contains(key)) ReleaseKey(key);
        for (auto key : _wanted)
            if (!_down.contains(key)) PressKey(key);
        _down = _wanted;
        for (auto key : _pressed)
            if (!_down.contains(key)) ReleaseKey(key);
        _pressed = std::move(_presses);
        _presses.clear();
        for (auto key : _pressed)
            PressKey(key);
    }

private:
    std::set<platform::Key> _wanted;
    std::set<platform::Key> _down;
    std::set<platform::Key> _presses;
    std::set<platform::Key> _pressed;
};

// The game's loop as a test plays it from the keyboard: the frame's keys reach the interface,
// then the engine steps. The game reads its keys from the loop made last.
class KeyboardLoop {
public:
    explicit KeyboardLoop(CampaignRun& run) : _run(run) {}

    void Frame() {
        keys.BeginFrame();
        _router.Route(keys, _run.screen);
        _run.Step();
    }
    // False when the condition did not come within the frames.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames && !condition(); ++frame)
            Frame();
        return condition();
    }

    ScriptedKeyboard keys;

private:
    CampaignRun& _run;
    platform::UiInputRouter _router;
};

// The hunt's scene and the shipped ship's scene files, for a run that reaches the hunt from the menu.
inline void RegisterHuntScenes(platform::Engine& engine, platform::AssetDatabase& database) {
    RegisterScavengeScene(engine.Scenes(), database);
    RegisterShipSceneComponents();
    RegisterShipSceneFiles(std::filesystem::path(QUELVAR_CONTENT_DIR) / "scavenge", engine.Scenes(),
                           engine.Templates(), database);
}

// The hunt's own manager, not the events hub that shares its type.
inline ScavengeManager* RunningScavengeManager() {
    for (auto* manager : platform::FindAll<ScavengeManager>())
        if (!dynamic_cast<GlobalScavengeManagerEventsHub*>(manager)) return manager;
    return nullptr;
}

} // namespace quelvar::testing
