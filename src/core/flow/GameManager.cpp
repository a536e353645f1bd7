/*
 * Turns requests to start, continue or leave a run into calls on the loading manager. An entry
 * method picks a target scene from the settings, the scenes to leave and an asset pack; Load turns
 * the pack into a load and an unload handler bound to the content manager and passes everything
 * on. The components it relies on are looked up in Awake, so a scene change asked for before that
 * only logs an error.
 */
#include "core/flow/GameManager.h"

#include "core/content/ContentManager.h"
#include "core/content/StorageManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/SceneSettings.h"
#include "platform/app/App.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

#include <utility>

namespace quelvar {

namespace {

using Steps = std::pair<AssetLoadEventHandler, AssetLoadEventHandler>;

// The two methods are template arguments, so each pack's pairing is fixed at compile time. Without
// a content manager both handlers are empty, and the loading manager then queues nothing for them.
template <auto Load, auto Unload> Steps StepsOf(ContentManager* content) {
    if (!content) return {};
    return {AssetLoadEventHandler::Bind<Load>(*content), AssetLoadEventHandler::Bind<Unload>(*content)};
}

Steps SurvivalSteps(ContentManager* content) {
    return StepsOf<&ContentManager::LoadSurvivalAssetBundles, &ContentManager::UnloadSurvivalAssetBundles>(
        content);
}

Steps ScavengeSteps(ContentManager* content) {
    return StepsOf<&ContentManager::LoadScavangeAssets, &ContentManager::UnloadScavangeAssetBundles>(content);
}

Steps MenuSteps(ContentManager* content) {
    return StepsOf<&ContentManager::LoadMenuAssets, &ContentManager::UnloadMenuAssetBundles>(content);
}

// A name the game has no scene for would strand the player on the loading
// screen at the first change there: the built-in name stands instead.
void ReadSceneName(const SceneSettings& settings, std::string_view key, std::string& name) {
    // Starts as the built-in name, so a setting that changes nothing leaves through the comparison
    // below.
    std::string read = name;
    settings.Read(key, read);
    if (read == name) return;
    // The scenes must be registered before the settings are read, or a good name is turned down
    // here.
    if (!platform::SceneManager::Instance().IsRegistered(read)) {
        platform::Log::Error("{0}: {1}.{2}: there is no scene '{3}'; the game uses '{4}'", settings.Path(),
                             settings.Component(), key, read, name);
        return;
    }
    name = std::move(read);
}

} // namespace

void GameManager::Settings::Read(const SceneSettings& settings) {
    ReadSceneName(settings, "_survivalSceneName", SurvivalSceneName);
    ReadSceneName(settings, "_endSceneName", EndSceneName);
    ReadSceneName(settings, "_scavangeSceneName", ScavangeSceneName);
    ReadSceneName(settings, "_menuSceneName", MenuSceneName);
    ReadSceneName(settings, "_developerMenuSceneName", DeveloperMenuSceneName);
}

void GameManager::Awake() {
    Singleton::Awake();
    _loadingManager = Object().GetComponent<quelvar::LoadingManager>();
    _storageManager = Object().GetComponent<quelvar::StorageManager>();
    _contentManager = Object().GetComponent<quelvar::ContentManager>();
    // Looked up through the children as well, unlike the three components above.
    _raycastCatcher = Object().GetComponentInChildren<quelvar::RaycastCatcher>();
}

GameManager::SceneList GameManager::ActiveScene() {
    // Taken at the moment of the call and held weakly, so a scene that goes away in the meantime
    // is skipped when the transition comes to unload it.
    return {platform::Weak<platform::Scene>(platform::SceneManager::Instance().ActiveScene())};
}

void GameManager::Load(std::string target, SceneList scenesToUnload, Pack assets, std::string saveEventToLoad,
                       std::string loadingSceneName) {
    auto* loadingManager = _loadingManager.Get();
    if (!loadingManager) {
        platform::Log::Error("There is no LoadingManager on the game manager to load {0}", target);
        return;
    }
    Steps steps;
    switch (assets) {
    case Pack::Survival:
        steps = SurvivalSteps(_contentManager.Get());
        break;
    case Pack::Scavenge:
        steps = ScavengeSteps(_contentManager.Get());
        break;
    case Pack::Menu:
        steps = MenuSteps(_contentManager.Get());
        break;
    // Both handlers stay empty: this change brings in no bundles of its own. The unload step left
    // waiting by the previous transition still runs.
    case Pack::None:
        break;
    }
    // The first handler runs during this transition; the second is kept and runs in the next one,
    // when the target scene is left.
    loadingManager->LoadScene(std::move(target), std::move(scenesToUnload), std::move(saveEventToLoad),
                              std::move(steps.first), std::move(steps.second), std::move(loadingSceneName));
}

void GameManager::StartSurvival() {
    Load(_settings.SurvivalSceneName, ActiveScene(), Pack::Survival);
}

void GameManager::StartSurvival(const std::string& saveEventToLoad) {
    // A save name that isn't empty makes the transition read that save before the scene is loaded.
    Load(_settings.SurvivalSceneName, ActiveScene(), Pack::Survival, saveEventToLoad);
}

void GameManager::StartSurvival(SceneList scenesToUnload) {
    Load(_settings.SurvivalSceneName, std::move(scenesToUnload), Pack::Survival);
}

void GameManager::StartScavenge() {
    Load(_settings.ScavangeSceneName, ActiveScene(), Pack::Scavenge);
}

void GameManager::StartScavenge(SceneList scenesToUnload) {
    Load(_settings.ScavangeSceneName, std::move(scenesToUnload), Pack::Scavenge);
}

void GameManager::LoadMenu() {
    Load(_settings.MenuSceneName, ActiveScene(), Pack::Menu);
}

void GameManager::LoadMenu(SceneList scenesToUnload) {
    Load(_settings.MenuSceneName, std::move(scenesToUnload), Pack::Menu);
}

void GameManager::LoadMenuWithOpening() {
    // The empty braces mean no save. Naming the opening as the loading scene also lowers the
    // background loading priority and makes the transition wait for the splash to end.
    Load(_settings.MenuSceneName, ActiveScene(), Pack::Menu, {}, SceneNames::OPENING);
}

void GameManager::LoadSave() {
    auto* loadingManager = _loadingManager.Get();
    if (!loadingManager) {
        platform::Log::Error("There is no LoadingManager on the game manager to load the save");
        return;
    }
    // Doesn't go through Load, because the loading manager has a separate transition for a save
    // that is already in memory and picks the target scene itself.
    auto steps = SurvivalSteps(_contentManager.Get());
    loadingManager->LoadSave(std::move(steps.first), std::move(steps.second));
}

void GameManager::LoadDeveloperMenu() {
    Load(_settings.DeveloperMenuSceneName, ActiveScene(), Pack::None);
}

void GameManager::EndSurvivalGame() {
    Load(_settings.EndSceneName, ActiveScene(), Pack::None);
}

void GameManager::EndScavengeGame(GameResult result) {
    // Stored before the transition begins, so the end scene can read it. This ending carries only
    // the result; food, fuel and days are zero.
    _endInfo = EndGameInfo{result, 0, 0, 0};
    Load(_settings.EndSceneName, ActiveScene(), Pack::None);
}

void GameManager::CloseGame() {
    platform::App::Quit();
}

} // namespace quelvar
