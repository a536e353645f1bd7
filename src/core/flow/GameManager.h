#pragma once

#include "core/base/Singleton.h"
#include "core/flow/EndGameInfo.h"
#include "core/flow/SceneNames.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/scene/Scene.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

class ContentManager;
class LoadingManager;
class RaycastCatcher;
class SceneSettings;
class StorageManager;

// The persistent facade of every scene change: menus, the pause menu, the
// scavenge phase and the end screens call it to start, continue or leave a
// run. The loading manager, the bundle storage and the content manager live
// on the same object.
class GameManager : public Singleton<GameManager> {
public:
    struct Settings {
        std::string SurvivalSceneName = SceneNames::SURVIVAL;
        std::string EndSceneName = SceneNames::END_SCENE;
        std::string ScavangeSceneName = SceneNames::SCAVENGE;
        std::string MenuSceneName = SceneNames::MENU;
        std::string DeveloperMenuSceneName = SceneNames::DEVELOPER_MENU;

        void Read(const SceneSettings& settings);
    };

    using SceneList = std::vector<platform::Weak<platform::Scene>>;

    explicit GameManager(Settings settings) : _settings(std::move(settings)) {}

    // The types are named in full here: the properties share their names.
    quelvar::LoadingManager* LoadingManager() const { return _loadingManager.Get(); }
    quelvar::StorageManager* StorageManager() const { return _storageManager.Get(); }
    quelvar::ContentManager* ContentManager() const { return _contentManager.Get(); }
    quelvar::RaycastCatcher* RaycastCatcher() const { return _raycastCatcher.Get(); }
    const std::optional<EndGameInfo>& EndInfo() const { return _endInfo; }

    void StartSurvival();
    void StartSurvival(const std::string& saveEventToLoad);
    void StartSurvival(SceneList scenesToUnload);
    void StartScavenge();
    void StartScavenge(SceneList scenesToUnload);
    void LoadMenu();
    const std::string& MenuSceneName() const { return _settings.MenuSceneName; }
    void LoadMenu(SceneList scenesToUnload);
    // The first transition after start-up: "Opening" is its loading scene.
    void LoadMenuWithOpening();
    void ResetGame() { LoadMenu(); }
    // Into "Survival" from a save already read.
    void LoadSave();
    void LoadDeveloperMenu();
    void EndSurvivalGame();
    void EndScavengeGame(GameResult result);
    void CloseGame();

    // Runs the routine here, so that it outlives the object that asked.
    platform::RoutineHandle PlaySoundInvoke(platform::Routine routine) {
        return StartRoutine(std::move(routine));
    }

protected:
    void Awake() override;

private:
    enum class Pack { None, Survival, Scavenge, Menu };

    static SceneList ActiveScene();
    // Hands the request to the loading manager with the pack's asset steps.
    void Load(std::string target, SceneList scenesToUnload, Pack assets, std::string saveEventToLoad = {},
              std::string loadingSceneName = {});

    Settings _settings;
    platform::Weak<quelvar::LoadingManager> _loadingManager;
    platform::Weak<quelvar::StorageManager> _storageManager;
    platform::Weak<quelvar::ContentManager> _contentManager;
    platform::Weak<quelvar::RaycastCatcher> _raycastCatcher;
    std::optional<EndGameInfo> _endInfo;
};

} // namespace quelvar
