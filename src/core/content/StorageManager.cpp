/*
 * Keeps the process-wide tables of loaded bundles and pairs the engine's atlas requests with
 * loaded atlases. The requests created here carry handlers, so the tables change while a request
 * runs, not when it is created. Those handlers file and remove bundles under the scene names
 * current at that moment, so the names must be set before the requests run. AssignSpriteAtlases
 * comes after the loads, once their atlases have been collected.
 */
#include "core/content/StorageManager.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <map>

namespace quelvar {

using platform::AssetBundle;
using platform::Log;
using platform::SpriteAtlas;
using platform::Weak;

namespace {

using BundleTable = std::map<std::string, Weak<AssetBundle>, std::less<>>;

// An absent table differs from an empty one: CreateUnloadSceneBundlesRequest answers an absent
// scene table with a request that unloads nothing, but throws when the table exists without that
// scene.
struct StorageState {
    std::optional<BundleTable> LoadedAssetBundles;
    std::optional<std::map<std::string, BundleTable, std::less<>>> LoadedAssetBundlesForScenes;
    std::optional<std::string> CurrentlyLoadedSceneName;
    std::optional<std::string> CurrentlyUnloadedSceneName;
    std::optional<std::map<std::string, platform::AssetBundles::AtlasCallback, std::less<>>>
        SpriteAtlasRequestCallbacks;
    std::optional<std::vector<std::shared_ptr<SpriteAtlas>>> LoadedSpriteAtlases;
    bool Initialized = false;
};

// A local static is built on the first call, so the state is ready even when other static
// initialisers use it.
StorageState& State() {
    static StorageState state;
    return state;
}

} // namespace

void StorageManager::OnDestroy() {
    // If a newer component has already taken over in Awake, destroying the older one must leave
    // the newer one in place.
    if (_instance.Get() == this) _instance.Reset();
}

std::shared_ptr<UnloadRequest> StorageManager::CreateUnloadSceneBundlesRequest(std::string_view sceneName,
                                                                               bool unloadAllUnusedObjects,
                                                                               bool unloadAllUnusedAssets) {
    auto& scenes = State().LoadedAssetBundlesForScenes;
    if (!scenes) return UnloadRequest::NothingToUnload(Owner());
    const auto entry = scenes->find(sceneName);
    if (entry == scenes->end()) {
        throw platform::EngineException(std::string(sceneName) +
                                        " does not have any Asset Bundles assigned in Storage Manager.");
    }
    // The request gets its own list, so OnAssetBundlesUnloaded can erase table entries without
    // disturbing it.
    std::vector<Weak<AssetBundle>> bundles;
    for (const auto& [name, bundle] : entry->second)
        bundles.push_back(bundle);
    return CreateUnloadRequest(std::move(bundles), false, unloadAllUnusedObjects, unloadAllUnusedAssets);
}

std::shared_ptr<UnloadRequest>
StorageManager::CreateUnloadAllAssetBundlesRequest(bool unloadAllUnusedObjects, bool unloadAllUnusedAssets) {
    std::vector<Weak<AssetBundle>> bundles;
    // value_or yields a temporary copy that the loop keeps alive; before any bundle is recorded it
    // is empty, and the request gets an empty list.
    for (const auto& [name, bundle] : State().LoadedAssetBundles.value_or(BundleTable{}))
        bundles.push_back(bundle);
    return CreateUnloadRequest(std::move(bundles), false, unloadAllUnusedObjects, unloadAllUnusedAssets);
}

std::shared_ptr<UnloadRequest>
StorageManager::CreateUnloadAssetBundlesRequest(std::vector<Weak<AssetBundle>> bundles,
                                                bool unloadAllUnusedObjects, bool unloadAllUnusedAssets) {
    // Bundles picked by the caller are logged by name (the true here); the scene-wide and
    // unload-all requests pass false.
    return CreateUnloadRequest(std::move(bundles), true, unloadAllUnusedObjects, unloadAllUnusedAssets);
}

std::shared_ptr<UnloadRequest> StorageManager::CreateUnloadAssetRequest(Weak<AssetBundle> bundle,
                                                                        bool unloadAllUnusedObjects,
                                                                        bool unloadAllUnusedAssets) {
    return CreateUnloadRequest({std::move(bundle)}, true, unloadAllUnusedObjects, unloadAllUnusedAssets);
}

// Null covers three cases: no table yet, no entry of that name, and an entry whose bundle no
// longer exists. The table's std::less<> allows the lookup without building a std::string.
AssetBundle* StorageManager::GetLoadedAssetBundle(std::string_view bundleName) {
    const auto& table = State().LoadedAssetBundles;
    if (!table) return nullptr;
    const auto found = table->find(bundleName);
    return found == table->end() ? nullptr : found->second.Get();
}

void StorageManager::SetCurrentLoadingInfo(std::optional<std::string> sceneToLoad,
                                           std::optional<std::string> sceneToLeave) {
    State().CurrentlyLoadedSceneName = std::move(sceneToLoad);
    // With no name, SceneOr falls back to the active scene when bundles are unloaded.
    if (!sceneToLeave || sceneToLeave->empty()) {
        State().CurrentlyUnloadedSceneName.reset();
    } else if (sceneToLeave->find("Scav") != std::string::npos ||
               sceneToLeave->find("Tut") != std::string::npos) {
        // "Tutorial_1" contains "Tut" and becomes "Scavenge_start", so unloaded bundles are
        // removed from that scene's entry. The match is case-sensitive and works anywhere in the
        // name.
        State().CurrentlyUnloadedSceneName = "Scavenge_start";
    } else {
        State().CurrentlyUnloadedSceneName = std::move(sceneToLeave);
    }
}

const std::optional<std::string>& StorageManager::CurrentlyLoadedSceneName() {
    return State().CurrentlyLoadedSceneName;
}

const std::optional<std::string>& StorageManager::CurrentlyUnloadedSceneName() {
    return State().CurrentlyUnloadedSceneName;
}

void StorageManager::SetCurrentlyLoadedSceneName(std::optional<std::string> name) {
    State().CurrentlyLoadedSceneName = std::move(name);
}

// Stores the name as given, without the "Scavenge_start" mapping that SetCurrentLoadingInfo
// applies.
void StorageManager::SetCurrentlyUnloadedSceneName(std::optional<std::string> name) {
    State().CurrentlyUnloadedSceneName = std::move(name);
}

// Both load-request factories call this every time, so the flag keeps the handler from being added
// twice. It is set last: if registration throws, the next call tries again.
void StorageManager::Initialize() {
    auto& state = State();
    if (state.Initialized) return;
    state.LoadedSpriteAtlases.emplace();
    state.SpriteAtlasRequestCallbacks.emplace();
    platform::AssetBundles::Main().AddAtlasRequestedHandler(
        platform::AssetBundles::AtlasRequestHandler::FromFunction(&StorageManager::OnAtlasRequested));
    state.Initialized = true;
}

void StorageManager::OnAssetBundleLoaded(AssetBundle* bundle) {
    if (!bundle)
        throw platform::EngineException("An asset bundle could not be loaded, so it cannot be recorded");
    auto& state = State();
    if (!state.LoadedAssetBundles) state.LoadedAssetBundles.emplace();
    // The overall table keeps the first entry for a name and ignores a repeat, whereas the scene's
    // table below treats a repeat as an error.
    state.LoadedAssetBundles->try_emplace(bundle->Name(), bundle);

    if (!state.LoadedAssetBundlesForScenes) state.LoadedAssetBundlesForScenes.emplace();
    auto& entry = (*state.LoadedAssetBundlesForScenes)[SceneOr(state.CurrentlyLoadedSceneName)];
    if (!entry.try_emplace(bundle->Name(), bundle).second) {
        throw platform::EngineException("An item with the same key has already been added. Key: " +
                                        bundle->Name());
    }
}

void StorageManager::OnAssetsLoaded(const AssetBundle::Assets& assets) {
    auto& loaded = State().LoadedSpriteAtlases;
    if (!loaded) loaded.emplace();
    for (const auto& asset : assets) {
        auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
        // Compares pointers, not tags: the same atlas is kept once, but two atlases sharing a tag
        // both stay.
        if (atlas && std::find(loaded->begin(), loaded->end(), atlas) == loaded->end())
            loaded->push_back(atlas);
    }
}

void StorageManager::OnAssetBundlesUnloaded(const std::vector<std::string>& bundleNames) {
    auto& state = State();
    for (const auto& name : bundleNames) {
        if (state.LoadedAssetBundles) {
            if (const auto found = state.LoadedAssetBundles->find(name);
                found != state.LoadedAssetBundles->end())
                state.LoadedAssetBundles->erase(found);
        }
        if (!state.LoadedAssetBundlesForScenes) continue;
        auto& scenes = *state.LoadedAssetBundlesForScenes;
        // Looked up afresh for each name because the entry may have just been erased. With bundles
        // a and b recorded, removing b empties the scene and drops it; a third name then finds no
        // entry and is skipped.
        const auto entry = scenes.find(SceneOr(state.CurrentlyUnloadedSceneName));
        if (entry == scenes.end()) continue;
        if (const auto found = entry->second.find(name); found != entry->second.end())
            entry->second.erase(found);
        if (entry->second.empty()) scenes.erase(entry);
    }
}

// A missing table counts as nothing waiting. A request whose atlas never came keeps this false
// even after AssignSpriteAtlases, which clears only the atlases.
bool StorageManager::AreAllAtlasesAssigned() {
    const auto& state = State();
    if (!state.SpriteAtlasRequestCallbacks || !state.LoadedSpriteAtlases) return true;
    return state.SpriteAtlasRequestCallbacks->empty() && state.LoadedSpriteAtlases->empty();
}

platform::Routine StorageManager::AssignSpriteAtlases() {
    const auto& clock = platform::Engine::Current().Clock();
    const double started = clock.RealTime();
    // This reference stays valid across the waits, since ResetState assigns into the same object.
    // It can empty the optionals, though, so they are tested again after the loop.
    auto& state = State();
    auto pending = [&state] {
        const size_t requests =
            state.SpriteAtlasRequestCallbacks ? state.SpriteAtlasRequestCallbacks->size() : 0;
        const size_t atlases = state.LoadedSpriteAtlases ? state.LoadedSpriteAtlases->size() : 0;
        return requests != atlases;
    };
    // Only the counts are compared: two requests and two atlases end the wait even if their tags
    // differ, while three and two wait until the time limit.
    while (pending() && clock.RealTime() - started <= MAX_WAIT_TIME_FOR_ATLAS_REQUEST)
        co_await platform::NextFrame();

    if (state.LoadedSpriteAtlases && state.SpriteAtlasRequestCallbacks) {
        auto& requests = *state.SpriteAtlasRequestCallbacks;
        for (const auto& atlas : *state.LoadedSpriteAtlases) {
            const auto request = requests.find(atlas->Tag());
            if (request == requests.end()) continue;
            // The callback is moved out before the erase destroys its map entry. Erasing before
            // the call also lets a new request for the same tag be recorded during it.
            const auto callback = std::move(request->second);
            requests.erase(request);
            callback(atlas);
            Log::Info("Assigned {0}", atlas->Tag());
        }
        // Atlases nobody asked for are dropped here, while unanswered requests stay for a later
        // call.
        state.LoadedSpriteAtlases->clear();
    }
    co_await platform::NextFrame();
}

void StorageManager::ResetState() {
    State() = StorageState{};
}

// Without an awake component this is empty: a load request can still be created, but starting it
// throws.
Weak<platform::Component> StorageManager::Owner() {
    return Weak<platform::Component>(_instance.Get());
}

// Attached before the request is handed out, so the storage hears of a bundle and its assets
// however the caller starts the load.
void StorageManager::AttachLoadHandlers(LoadRequest& request) {
    request.AssetsLoaded.Add(
        GenericEvent<const AssetBundle::Assets&>::Handler::FromFunction(&OnAssetsLoaded));
    request.AssetBundleLoaded.Add(GenericEvent<AssetBundle*>::Handler::FromFunction(&OnAssetBundleLoaded));
}

std::shared_ptr<UnloadRequest> StorageManager::CreateUnloadRequest(std::vector<Weak<AssetBundle>> bundles,
                                                                   bool logEachName,
                                                                   bool unloadAllUnusedObjects,
                                                                   bool unloadAllUnusedAssets) {
    auto request = std::make_shared<UnloadRequest>(Owner(), std::move(bundles), logEachName,
                                                   unloadAllUnusedObjects, unloadAllUnusedAssets);
    request->AssetBundleUnloaded.Add(
        GenericEvent<const std::vector<std::string>&>::Handler::FromFunction(&OnAssetBundlesUnloaded));
    return request;
}

void StorageManager::OnAtlasRequested(const std::string& tag,
                                      const platform::AssetBundles::AtlasCallback& callback) {
    auto& callbacks = State().SpriteAtlasRequestCallbacks;
    if (!callbacks) callbacks.emplace();
    // A repeated request for a tag still waiting keeps the first callback and discards the new
    // one.
    callbacks->try_emplace(tag, callback);
}

// With neither a name nor an active scene the key is the empty string, so bundles are still filed
// under one entry.
std::string StorageManager::SceneOr(const std::optional<std::string>& scene) {
    if (scene) return *scene;
    const auto* active = platform::SceneManager::Instance().ActiveScene();
    return active ? active->Name() : std::string();
}

} // namespace quelvar
