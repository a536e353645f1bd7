/*
 * Queues scene loads and unloads and carries them out later, keeping the loaded scenes and the
 * active one in step. LoadScene and UnloadScene check the request and store an Operation;
 * RunPendingOperations passes it to Load or UnloadNow and settles its handle. Both ways of
 * removing a scene, an unload and a failed build, go through TearDownAndFree, so closing hooks run
 * while the scene's objects still exist.
 */
#include "platform/scene/SceneManager.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentLifecycle.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace quelvar::platform {

SceneManager::SceneManager(ComponentLifecycle& lifecycle) : _lifecycle(lifecycle) {
    if (_instance) throw EngineException("A scene manager is running already");
    // Built with new because the constructor is private to Scene and its friends, which
    // std::make_unique is not.
    _persistent.reset(new Scene(*this, "Persistent", true));
    _persistent->_loaded = true;
    // Set last, so a constructor that throws leaves no instance registered.
    _instance = this;
}

SceneManager::~SceneManager() {
    // Runs while _instance is still set, so closing hooks can use Instance().
    UnloadAll();
    _instance = nullptr;
}

SceneManager& SceneManager::Instance() {
    if (!_instance) throw EngineException("No scene manager is running");
    return *_instance;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    if (IsRegistered(name)) throw EngineException(Log::Format("Scene '{0}' is registered already", name));
    _builders.emplace(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return _builders.contains(name);
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _builders)
        names.push_back(entry.first);
    return names;
}

RoutineHandle SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) throw EngineException(Log::Format("Scene '{0}' is not registered", name));
    // Requests are not merged: asking twice for the same name in Additive mode loads two scenes of
    // that name.
    _pending.push_back({true, std::string(name), mode, {}, {}});
    return _pending.back().Done.Handle();
}

RoutineHandle SceneManager::UnloadScene(std::string_view name) {
    auto* scene = FindScene(name);
    if (!scene) throw EngineException(Log::Format("Scene '{0}' is not loaded", name));
    return UnloadScene(*scene);
}

RoutineHandle SceneManager::UnloadScene(Scene& scene) {
    if (scene._persistent) throw EngineException("The persistent scene cannot be unloaded");
    if (!scene._loaded) throw EngineException(Log::Format("Scene '{0}' is not loaded", scene._name));
    // Held weakly, as an earlier operation in the queue may free the scene before this one runs.
    _pending.push_back({false, scene._name, LoadSceneMode::Additive, Weak<Scene>(scene), {}});
    return _pending.back().Done.Handle();
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (scene._persistent || !scene._loaded) return false;
    _active = Weak<Scene>(scene);
    return true;
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->_loaded && scene->_name == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : _scenes)
        if (scene->_loaded) loaded.push_back(scene.get());
    return loaded;
}

void SceneManager::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    // Handlers whose target is gone are cleared out here; until then RaiseSceneLoaded passes over
    // them.
    std::erase_if(_sceneLoadedHandlers, [](const SceneLoadedHandler& added) { return !added.IsAlive(); });
    _sceneLoadedHandlers.push_back(std::move(handler));
}

void SceneManager::RemoveSceneLoadedHandler(const SceneLoadedHandler& handler) {
    // As with multicast events, the handler added last goes first.
    auto found = std::find(_sceneLoadedHandlers.rbegin(), _sceneLoadedHandlers.rend(), handler);
    // A reverse iterator's base lies one past its element, hence the step. With handlers a, b, a,
    // removing a finds index 2, and the base of the next position is index 2 again, so the last
    // one goes.
    if (found != _sceneLoadedHandlers.rend()) _sceneLoadedHandlers.erase(std::next(found).base());
}

// Walks the owning lists themselves, not copies, so the visitor must not create, move or free
// objects or components.
void SceneManager::VisitActiveComponents(const std::function<bool(Component&)>& visitor) const {
    auto visitScene = [&visitor](const Scene& scene) {
        for (const auto& root : scene._roots)
            if (root->VisitComponents(false, visitor)) return true;
        return false;
    };
    for (const auto& scene : _scenes)
        if (visitScene(*scene)) return;
    visitScene(*_persistent);
}

void SceneManager::RunPendingOperations() {
    // Operations queued by hooks or handlers during this pass go into the emptied list and wait
    // for the next call.
    auto operations = std::exchange(_pending, {});
    for (auto& operation : operations) {
        if (operation.Load) {
            Load(operation);
            continue;
        }
        // A scene already gone (unloaded by an earlier operation) needs nothing more.
        if (auto* scene = operation.Target.Get(); scene && scene->_loaded) UnloadNow(*scene);
        operation.Done.Complete();
    }
}

void SceneManager::UnloadAll() {
    _pending.clear();
    while (!_scenes.empty())
        UnloadNow(*_scenes.front());
    // The persistent scene itself stays and only its roots are freed. That lets the destructor
    // call this again after an earlier shutdown.
    _persistent->_unloading = true;
    _lifecycle.TearDown(_persistent->Roots());
    _persistent->_roots.clear();
}

void SceneManager::Load(Operation& operation) {
    // Unloading comes before the build, so a Single load whose builder throws leaves no scene
    // loaded. LoadedScenes returns a separate list, which lets UnloadNow erase from _scenes during
    // the loop.
    if (operation.Mode == LoadSceneMode::Single)
        for (auto* scene : LoadedScenes())
            UnloadNow(*scene);

    _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, operation.Name, false)));
    Scene& scene = *_scenes.back();
    _lifecycle.BeginBuild();
    try {
        _builders.find(operation.Name)->second(scene);
    } catch (...) {
        const auto error = std::current_exception();
        // The objects are freed before the build closes, so EndBuild finds dead handles and wakes
        // nothing from the failed scene. EndBuild must still run: with the depth left above 0,
        // components created later would never wake.
        TearDownAndFree(scene);
        _lifecycle.EndBuild();
        Log::Error("Scene '{0}' failed to load: {1}", operation.Name, MessageOf(error));
        operation.Done.Fail(error);
        return;
    }
    // Awake and OnEnable of the new objects already see the scene loaded and active.
    scene._loaded = true;
    if (operation.Mode == LoadSceneMode::Single || !_active) _active = Weak<Scene>(scene);
    _lifecycle.EndBuild();

    _sceneLog.push_back("loaded " + operation.Name);
    Log::Info("Scene loaded: {0}", operation.Name);
    RaiseSceneLoaded(scene, operation.Mode);
    // Comes last, so the scene-loaded handlers have run before the handle completes.
    operation.Done.Complete();
}

void SceneManager::UnloadNow(Scene& scene) {
    // The name and the active test are taken first because the scene no longer exists after
    // TearDownAndFree.
    const std::string name = scene._name;
    const bool wasActive = _active.Get() == &scene;
    TearDownAndFree(scene);
    if (wasActive) {
        const auto loaded = LoadedScenes();
        // The longest-loaded scene takes over: with A, B and C loaded and B active, unloading B
        // makes A active.
        _active = loaded.empty() ? Weak<Scene>() : Weak<Scene>(loaded.front());
    }
    _sceneLog.push_back("unloaded " + name);
    Log::Info("Scene unloaded: {0}", name);
}

void SceneManager::TearDownAndFree(Scene& scene) {
    // Both flags change before the hooks run, so a closing hook cannot find the scene by name,
    // queue another unload of it or create objects in it.
    scene._loaded = false;
    scene._unloading = true;
    _lifecycle.TearDown(scene.Roots());
    // Frees the scene, so the reference passed in is dead from here on.
    std::erase_if(_scenes, [&scene](const auto& owned) { return owned.get() == &scene; });
}

void SceneManager::RaiseSceneLoaded(Scene& scene, LoadSceneMode mode) {
    // A copy, so handlers may add or remove handlers. One removed during the raise is still called
    // this time if its target is alive.
    const auto handlers = _sceneLoadedHandlers;
    for (const auto& handler : handlers) {
        if (!handler.IsAlive()) continue;
        try {
            handler(scene, mode);
        } catch (...) {
            Log::Error("Exception in a scene-loaded handler for '{0}': {1}", scene._name,
                       MessageOf(std::current_exception()));
        }
    }
}

} // namespace quelvar::platform
