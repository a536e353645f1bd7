/*
 * Moves the game from one scene to another behind a curtain and a loading scene, one transition at
 * a time. The public calls claim the loading flag, pack their arguments into a Request and start
 * one of two coroutines, which both finish in EndTransition whether they succeed or throw. Asset
 * steps travel through two queues: a request's load step runs in its own transition, while its
 * unload step is queued only on success and runs in the following one. Leaving a scene thus
 * releases what entering it loaded.
 */
#include "core/flow/LoadingManager.h"
#include "core/content/StorageManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LoadingObscurerController.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/SplashManager.h"
#include "core/save/SaveNotices.h"
#include "core/save/StorageDataManager.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"

#include <utility>

namespace quelvar {

using platform::LoadSceneMode;
using platform::Log;
using platform::Routine;
using platform::RoutineHandle;
using platform::SceneManager;
using platform::Weak;

namespace {

// An empty list throws, and since both transitions call this inside their try block, it ends as a
// failed transition. A scene that is already gone gives an empty name.
std::string FirstSceneName(const std::vector<Weak<platform::Scene>>& scenes) {
    if (scenes.empty()) throw platform::EngineException("The transition has no scene to leave");
    const auto* first = scenes.front().Get();
    return first ? first->Name() : std::string();
}

} // namespace

void LoadingManager::Settings::Read(const SceneSettings& settings) {
    settings.Read("_loadingSceneName", LoadingSceneName);
    settings.Read("_timeToUnload", TimeToUnload);
    settings.Read("_shortTimeToUnload", ShortTimeToUnload);
}

void LoadingManager::Awake() {
    SceneManager::Instance().AddSceneLoadedHandler(
        platform::SceneLoadedHandler::Bind<&LoadingManager::OnSceneLoad>(*this));
}

void LoadingManager::OnDestroy() {
    // The removal binds the same method and object again, so this must stay in step with the
    // binding in Awake.
    SceneManager::Instance().RemoveSceneLoadedHandler(
        platform::SceneLoadedHandler::Bind<&LoadingManager::OnSceneLoad>(*this));
}

platform::Scene* LoadingManager::CurrentScene() const {
    return SceneManager::Instance().ActiveScene();
}

bool LoadingManager::IsSceneLoadingScreen(const platform::Scene& scene) const {
    return scene.Name() == _settings.LoadingSceneName;
}

void LoadingManager::OnSceneLoad(platform::Scene& scene, LoadSceneMode /*mode*/) {
    // The loading screen is passed over, so the scene loaded on top of it is the one made active,
    // and the next request finds that scene as the one to leave.
    if (!IsSceneLoadingScreen(scene)) SceneManager::Instance().SetActiveScene(scene);
}

std::vector<Weak<platform::Scene>> LoadingManager::ActiveSceneList() {
    return {Weak<platform::Scene>(SceneManager::Instance().ActiveScene())};
}

void LoadingManager::LoadScene(std::string sceneName, std::vector<Weak<platform::Scene>> scenesToUnload,
                               std::string saveEventToLoad, AssetLoadEventHandler loadAssets,
                               AssetLoadEventHandler unloadAssets, std::string loadingSceneName) {
    // Refused before the curtain: the player stays where they are.
    if (!SceneManager::Instance().IsRegistered(sceneName)) {
        Log::Error("Can't change to the scene {0}: the game has no scene of that name", sceneName);
        return;
    }
    if (!TryBeginLoading()) return;
    _sceneBeingLoaded = sceneName;
    // The request is moved into the coroutine, which is still running after this call has
    // returned; the name was copied to the member above because it is moved away here.
    Run(LoadSceneWithLoadingScreen({std::move(sceneName), std::move(scenesToUnload),
                                    std::move(saveEventToLoad), std::move(loadAssets),
                                    std::move(unloadAssets), std::move(loadingSceneName)}));
}

void LoadingManager::LoadScene(std::string sceneName, AssetLoadEventHandler loadAssets,
                               AssetLoadEventHandler unloadAssets) {
    LoadScene(std::move(sceneName), ActiveSceneList(), {}, std::move(loadAssets), std::move(unloadAssets),
              {});
}

void LoadingManager::LoadScene(std::string sceneName, AssetLoadEventHandler loadAssets,
                               AssetLoadEventHandler unloadAssets, std::string loadingSceneName) {
    LoadScene(std::move(sceneName), ActiveSceneList(), {}, std::move(loadAssets), std::move(unloadAssets),
              std::move(loadingSceneName));
}

void LoadingManager::LoadScene(std::string sceneName, std::string saveEventToLoad,
                               AssetLoadEventHandler loadAssets, AssetLoadEventHandler unloadAssets) {
    LoadScene(std::move(sceneName), ActiveSceneList(), std::move(saveEventToLoad), std::move(loadAssets),
              std::move(unloadAssets), {});
}

void LoadingManager::LoadSave(AssetLoadEventHandler loadAssets, AssetLoadEventHandler unloadAssets) {
    auto scenesToUnload = ActiveSceneList();
    if (!TryBeginLoading()) return;
    // The save name is empty because the save has been read already, and this transition takes its
    // loading scene from the settings.
    Run(LoadGameFomSave({SceneNames::SURVIVAL,
                         std::move(scenesToUnload),
                         {},
                         std::move(loadAssets),
                         std::move(unloadAssets),
                         {}}));
}

bool LoadingManager::TryBeginLoading() {
    if (_currentlyLoading) {
        Log::Warning("Loading can't be started because there is already one ongoing.");
        return false;
    }
    // From here on the transition must reach ClearLoadingState, or later requests are refused. Run
    // does it when the coroutine can't start, EndTransition and AbandonTransition when it ends.
    _currentlyLoading = true;
    return true;
}

void LoadingManager::Run(Routine transition) {
    // An inactive object runs no routine: the request must not block the next one.
    if (!StartRoutine(std::move(transition))) ClearLoadingState();
}

Routine LoadingManager::LoadSceneWithLoadingScreen(Request request) {
    auto& scenes = SceneManager::Instance();
    std::string leftScene;
    // The error is carried past the catch block so that success and failure leave through the same
    // call.
    std::exception_ptr failure;
    try {
        _bundlesLoaded = false;
        // Queued before anything below can throw; after a failure AbandonTransition empties this
        // queue again.
        if (request.LoadAssets) _loadAssetsHandler.push_back(request.LoadAssets);
        leftScene = FirstSceneName(request.ScenesToUnload);
        StorageManager::SetCurrentLoadingInfo(request.SceneName, leftScene);
        // Raised inside the try block: a handler that throws makes the transition fail before the
        // curtain is shown.
        OnLoadingStarted.Invoke(*this, {leftScene, request.SceneName});
        co_await ShowCurtain();

        const auto loadingScene =
            request.LoadingSceneName.empty() ? _settings.LoadingSceneName : request.LoadingSceneName;
        // Lowered while the opening plays; EndTransition and AbandonTransition both set it back to
        // normal.
        if (request.LoadingSceneName == SceneNames::OPENING)
            scenes.SetBackgroundLoadingPriority(platform::LoadingPriority::Low);
        co_await scenes.LoadScene(loadingScene, LoadSceneMode::Single);

        const bool loadedFromSave = !request.SaveEventToLoad.empty();
        // Read before the target scene is loaded, so the data is there when that scene starts. An
        // unusable save throws, and the player is sent to the menu.
        if (loadedFromSave) LoadSaveOf(request);

        for (const auto& scene : request.ScenesToUnload) {
            // An empty handle or a scene no longer loaded is skipped, so a scene that went with
            // the Single load above is not unloaded a second time.
            if (auto* old = scene.Get(); old && old->IsLoaded()) co_await scenes.UnloadScene(*old);
        }
        // Lifted so that the loading scene can be seen while the bundles are exchanged.
        co_await HideCurtain();

        // Unloading must come first. When the same pack is left and entered again, as from menu to
        // menu, the waiting unload step would otherwise drop the bundles just loaded. The atlases
        // follow once the new bundles have had their turn.
        co_await StartRoutine(InvokeAllUnloadAssetCalls());
        co_await StartRoutine(InvokeAllLoadAssetCalls());
        co_await StartRoutine(AssignPendingAtlases());
        _bundlesLoaded = true;

        if (loadingScene == SceneNames::OPENING) {
            // A missing splash manager counts as a finished splash, so the wait can't hang on it.
            co_await platform::WaitUntil([] {
                const auto* splash = SplashManager::Instance();
                return !splash || !splash->SplashVisible();
            });
            co_await ShowCurtain();
        } else if (request.SceneName != SceneNames::SCAVENGE) {
            // The scavenge scene is the exception: without the opening, it is loaded with the
            // curtain still lifted and the loading scene in view.
            co_await ShowCurtain();
        }

        co_await scenes.LoadScene(request.SceneName, LoadSceneMode::Additive);
        if (loadedFromSave) {
            // Marked only once the target scene is loaded; the wait then lets the current frame
            // finish before the transition goes on.
            MarkRunFromSave();
            co_await platform::EndOfFrame();
        }
        if (request.SceneName == SceneNames::SURVIVAL) {
            if (_steps.HideMouseCursor) _steps.HideMouseCursor();
            co_await platform::WaitForSeconds(_settings.ShortTimeToUnload);
        } else {
            co_await platform::WaitForSeconds(_settings.TimeToUnload);
        }
        // An optional step, awaited while the loading scene is still up, so the player doesn't see
        // the scene before it is ready.
        if (_steps.WaitForGeneratedShip) co_await StartRoutine(_steps.WaitForGeneratedShip(*this));

        // Unloaded only after the target is in, so there is a loaded scene throughout.
        co_await scenes.UnloadScene(loadingScene);
        if (request.SceneName == SceneNames::SURVIVAL) {
            HideCurtainAtOnce();
        } else {
            co_await HideCurtain();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The pointer is null after a clean run, and that is how EndTransition tells the two outcomes
    // apart.
    EndTransition(request, leftScene, failure);
}

// The shorter transition for a save already in memory: it reads no save and has no opening, and
// the curtain goes up once and stays until the survival scene is in.
Routine LoadingManager::LoadGameFomSave(Request request) {
    auto& scenes = SceneManager::Instance();
    std::string leftScene;
    std::exception_ptr failure;
    try {
        if (request.LoadAssets) _loadAssetsHandler.push_back(request.LoadAssets);
        leftScene = FirstSceneName(request.ScenesToUnload);
        StorageManager::SetCurrentLoadingInfo(request.SceneName, leftScene);
        OnLoadingStarted.Invoke(*this, {leftScene, request.SceneName});
        co_await ShowCurtain();

        // Additive leaves the old scenes loaded, so the loop below has to unload them itself.
        co_await scenes.LoadScene(_settings.LoadingSceneName, LoadSceneMode::Additive);
        for (const auto& scene : request.ScenesToUnload) {
            if (auto* old = scene.Get()) co_await scenes.UnloadScene(*old);
        }
        co_await StartRoutine(InvokeAllUnloadAssetCalls());
        co_await StartRoutine(InvokeAllLoadAssetCalls());
        co_await StartRoutine(AssignPendingAtlases());

        co_await scenes.LoadScene(request.SceneName, LoadSceneMode::Additive);
        MarkRunFromSave();
        co_await platform::EndOfFrame();
        co_await platform::WaitForSeconds(_settings.ShortTimeToUnload);

        co_await scenes.UnloadScene(_settings.LoadingSceneName);
        HideCurtainAtOnce();
    } catch (...) {
        failure = std::current_exception();
    }
    EndTransition(request, leftScene, failure);
}

void LoadingManager::LoadSaveOf(const Request& request) {
    auto* store = StorageDataManager::TheInstance();
    if (!store) throw platform::EngineException("There is no save store to load the save from");
    std::optional<LoadOutcome> outcome;
    // The callback writes to a local variable, so the store must answer before LoadChecked
    // returns; no answer by then is treated as a failure.
    store->LoadChecked(request.SaveEventToLoad, [&outcome](const LoadOutcome& result) { outcome = result; });
    if (!outcome)
        throw platform::EngineException("The save store did not answer the load of " +
                                        request.SaveEventToLoad);
    if (outcome->Unusable) {
        // Kept for ReturnToMenu, whose notice then names the save file instead of the scene.
        _failedFile = outcome->Path.string();
        throw platform::EngineException(outcome->Fault);
    }
}

Routine LoadingManager::InvokeAllUnloadAssetCalls() {
    return InvokeAllAssetCalls(_unloadAssetsHandler);
}

Routine LoadingManager::InvokeAllLoadAssetCalls() {
    return InvokeAllAssetCalls(_loadAssetsHandler);
}

Routine LoadingManager::InvokeAllAssetCalls(std::vector<AssetLoadEventHandler>& queue) {
    if (!queue.empty()) {
        // A step may add further steps; they run in this pass as well.
        for (size_t index = 0; index < queue.size(); ++index) {
            // Copied, and reached by index, because a step that adds another can make the vector
            // reallocate during the wait, which would leave a reference or an iterator dangling.
            const auto step = queue[index];
            if (!step) continue;
            try {
                co_await StartRoutine(step());
            } catch (...) {
                // The step's routine has logged its error; the queue goes on without it.
            }
        }
        // Cleared only after the loop, so that steps added on the way are run first and none runs
        // again in the next transition.
        queue.clear();
    }
    // Waits a frame even when the queue was empty.
    co_await platform::NextFrame();
}

Routine LoadingManager::AssignPendingAtlases() {
    // Skipped when nothing is pending, so a transition that brought no new atlases doesn't start
    // the routine.
    if (!StorageManager::AreAllAtlasesAssigned())
        co_await StartRoutine(StorageManager::AssignSpriteAtlases());
}

RoutineHandle LoadingManager::ShowCurtain() {
    // The curtain's routines run on the curtain, which may outlive this request.
    auto* curtain = _obscurerController.Get();
    // Without a curtain the handle is empty, and the transitions await it in the same way.
    return curtain ? curtain->StartRoutine(curtain->ShowObscurer()) : RoutineHandle();
}

RoutineHandle LoadingManager::HideCurtain() {
    auto* curtain = _obscurerController.Get();
    return curtain ? curtain->StartRoutine(curtain->HideObscurer()) : RoutineHandle();
}

void LoadingManager::HideCurtainAtOnce() {
    // Waits for nothing, so AbandonTransition, which is no coroutine, can call it too.
    if (auto* curtain = _obscurerController.Get()) curtain->InstantlyHideObscurer();
}

void LoadingManager::MarkRunFromSave() const {
    if (_steps.MarkRunFromSave) _steps.MarkRunFromSave();
}

void LoadingManager::ClearLoadingState() {
    _currentlyLoading = false;
    _sceneBeingLoaded.reset();
    StorageManager::SetCurrentLoadingInfo(std::nullopt, std::nullopt);
}

void LoadingManager::EndTransition(const Request& request, const std::string& leftScene,
                                   std::exception_ptr failure) {
    if (failure) {
        AbandonTransition(request, leftScene, failure);
        return;
    }
    // Queued only now that the target's assets are in use; it runs when the next transition calls
    // the unload queue.
    if (request.UnloadAssets) _unloadAssetsHandler.push_back(request.UnloadAssets);
    // Cleared before the event below, so a handler of OnLoadingFinished can start the next
    // transition without being refused.
    ClearLoadingState();
    SceneManager::Instance().SetBackgroundLoadingPriority(platform::LoadingPriority::Normal);
    OnLoadingFinished.Invoke(*this, {leftScene, request.SceneName});
}

void LoadingManager::AbandonTransition(const Request& request, const std::string& leftScene,
                                       std::exception_ptr error) {
    const auto cause = platform::MessageOf(error);
    Log::Error("Loading {0} from {1} failed: {2}", request.SceneName, leftScene, cause);
    HideCurtainAtOnce();
    // The request's steps go with it; the unload steps of the last transition still wait.
    _loadAssetsHandler.clear();
    // Must come before ReturnToMenu: the menu is a new transition, and TryBeginLoading would
    // refuse it while the flag is set.
    ClearLoadingState();
    SceneManager::Instance().SetBackgroundLoadingPriority(platform::LoadingPriority::Normal);
    ReturnToMenu(request, cause);
}

void LoadingManager::ReturnToMenu(const Request& request, const std::string& cause) {
    auto* game = GameManager::Instance();
    // Emptied before the early return, so the path can't turn up in the notice of a later,
    // unrelated failure.
    const auto file = std::exchange(_failedFile, {});
    // A menu that fails to load is not asked for again.
    if (!game || request.SceneName == game->MenuSceneName()) return;
    // For an unusable save the notice carries the file's path and the store's fault; for other
    // failures it carries the target scene's name and the error's message.
    SaveNotices::Post({file.empty() ? request.SceneName : file, cause, {}});
    game->LoadMenu();
}

} // namespace quelvar
