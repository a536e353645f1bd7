#pragma once

#include "core/base/ManagedComponent.h"
#include "core/events/GenericEvent.h"
#include "core/flow/SceneNames.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/scene/SceneManager.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace quelvar {

class LoadingObscurerController;
class SceneSettings;

struct LoadingEventArgs {
    std::string UnloadedSceneName;
    std::string LoadedSceneName;
};

// One asset step of a transition: a callback that returns the step's routine.
using AssetLoadEventHandler = platform::Delegate<platform::Routine()>;

class LoadingManager;

// The steps of a scene change that reach the game above core, given by whoever
// builds the manager; a step left empty is skipped.
struct LoadingGameSteps {
    // After a run is read from a save.
    void (*MarkRunFromSave)() = nullptr;
    // As "Survival" comes.
    void (*HideMouseCursor)() = nullptr;
    // Before the loading scene goes: holds it while a hunt's ship is generated.
    platform::Routine (*WaitForGeneratedShip)(LoadingManager& loading) = nullptr;
};

// Runs every scene change, one at a time: curtain, loading scene, save file,
// the old scenes out, the asset steps, the target in, the loading scene out.
// A request while one runs is refused. Every scene that finishes loading,
// except the loading scene, becomes the active scene.
class LoadingManager : public ManagedComponent {
public:
    using LoadingEvent = GenericEvent<LoadingManager&, const LoadingEventArgs&>;

    struct Settings {
        // The loading scene of every transition that names none.
        std::string LoadingSceneName = SceneNames::LOADING;
        // Seconds of game time the target settles before the loading scene goes.
        float TimeToUnload = 0;
        // The same for "Survival".
        float ShortTimeToUnload = 1;

        void Read(const SceneSettings& settings);
    };

    explicit LoadingManager(Settings settings, LoadingGameSteps steps = {})
        : _settings(std::move(settings)), _steps(steps) {}

    // The main entry. An empty save tag reads no save; an empty loading scene
    // name means the setting's. The unload list must hold at least one scene.
    void LoadScene(std::string sceneName, std::vector<platform::Weak<platform::Scene>> scenesToUnload,
                   std::string saveEventToLoad, AssetLoadEventHandler loadAssets,
                   AssetLoadEventHandler unloadAssets, std::string loadingSceneName);
    // These leave the active scene.
    void LoadScene(std::string sceneName, AssetLoadEventHandler loadAssets,
                   AssetLoadEventHandler unloadAssets);
    void LoadScene(std::string sceneName, AssetLoadEventHandler loadAssets,
                   AssetLoadEventHandler unloadAssets, std::string loadingSceneName);
    void LoadScene(std::string sceneName, std::string saveEventToLoad, AssetLoadEventHandler loadAssets,
                   AssetLoadEventHandler unloadAssets);
    // Into "Survival" from a save already read: the loading scene comes
    // additively and no save file is read.
    void LoadSave(AssetLoadEventHandler loadAssets, AssetLoadEventHandler unloadAssets);

    const std::optional<std::string>& SceneBeingLoaded() const { return _sceneBeingLoaded; }
    bool BundlesLoaded() const { return _bundlesLoaded; }
    bool CurrentlyLoading() const { return _currentlyLoading; }
    platform::Scene* CurrentScene() const;
    LoadingObscurerController* ObscurerController() const { return _obscurerController.Get(); }
    void SetObscurerController(platform::Weak<LoadingObscurerController> controller) {
        _obscurerController = controller;
    }
    // The running transition's load steps, and the unload steps the last one left.
    const std::vector<AssetLoadEventHandler>& LoadAssetsHandler() const { return _loadAssetsHandler; }
    const std::vector<AssetLoadEventHandler>& UnloadAssetsHandler() const { return _unloadAssetsHandler; }

    bool IsSceneLoadingScreen(const platform::Scene& scene) const;
    // Completed handles when there is no curtain.
    platform::RoutineHandle ShowCurtain();

    LoadingEvent OnLoadingStarted;
    LoadingEvent OnLoadingFinished;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Request {
        std::string SceneName;
        std::vector<platform::Weak<platform::Scene>> ScenesToUnload;
        std::string SaveEventToLoad;
        AssetLoadEventHandler LoadAssets;
        AssetLoadEventHandler UnloadAssets;
        std::string LoadingSceneName;
    };

    static std::vector<platform::Weak<platform::Scene>> ActiveSceneList();
    // Sets the loading flag, or warns and refuses while a transition runs.
    bool TryBeginLoading();
    void Run(platform::Routine transition);

    platform::Routine LoadSceneWithLoadingScreen(Request request);
    platform::Routine LoadGameFomSave(Request request);
    platform::Routine InvokeAllUnloadAssetCalls();
    platform::Routine InvokeAllLoadAssetCalls();
    platform::Routine InvokeAllAssetCalls(std::vector<AssetLoadEventHandler>& queue);
    platform::Routine AssignPendingAtlases();

    platform::RoutineHandle HideCurtain();
    void HideCurtainAtOnce();

    void OnSceneLoad(platform::Scene& scene, platform::LoadSceneMode mode);
    void MarkRunFromSave() const;

    // Reads the request's save; throws when the file cannot be used.
    void LoadSaveOf(const Request& request);
    // A transition that failed leaves the player in the menu, told why.
    void ReturnToMenu(const Request& request, const std::string& cause);
    void ClearLoadingState();
    // Queues the transition's unload step for the next one, or abandons it when a step failed.
    void EndTransition(const Request& request, const std::string& leftScene, std::exception_ptr failure);
    // A step of the routine failed: the next request must still run.
    void AbandonTransition(const Request& request, const std::string& leftScene, std::exception_ptr error);

    Settings _settings;
    LoadingGameSteps _steps;
    platform::Weak<LoadingObscurerController> _obscurerController;
    std::vector<AssetLoadEventHandler> _loadAssetsHandler;
    std::vector<AssetLoadEventHandler> _unloadAssetsHandler;
    std::optional<std::string> _sceneBeingLoaded;
    bool _bundlesLoaded = false;
    bool _currentlyLoading = false;
    // The save file a failing transition could not use, for the menu's notice.
    std::string _failedFile;
};

} // namespace quelvar
