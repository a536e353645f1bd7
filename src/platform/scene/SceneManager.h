#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

class Component;
class ComponentLifecycle;

enum class LoadSceneMode { Single, Additive };
enum class LoadingPriority { Low, Normal };

// Creates a scene's objects and components; registered under the scene's name.
using SceneBuilder = std::function<void(Scene&)>;
using SceneLoadedHandler = Delegate<void(Scene&, LoadSceneMode)>;

// The process's scenes: the registered builders, the loaded scenes in load
// order, the persistent scene, the active scene. Loads and unloads run "in the
// background": each is carried out at the start of the next frame, and the
// handle it returns completes then.
class SceneManager {
public:
    explicit SceneManager(ComponentLifecycle& lifecycle);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The one live manager; throws EngineException when there is none.
    static SceneManager& Instance();

    // Throws EngineException when the name is taken.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    // Every registered name, in name order.
    std::vector<std::string> RegisteredNames() const;

    // Single unloads every loaded scene (the persistent one stays) before
    // building the new one, which becomes the active scene; Additive keeps them
    // and makes the new scene active only when none is. A builder that throws
    // leaves no scene behind and fails the handle. Throws EngineException for
    // a name without a builder.
    RoutineHandle LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Throws EngineException when no loaded scene has the name.
    RoutineHandle UnloadScene(std::string_view name);
    // Throws EngineException for a scene not loaded or the persistent scene.
    RoutineHandle UnloadScene(Scene& scene);

    Scene* ActiveScene() const { return _active.Get(); }
    // False, changing nothing, for a scene not loaded or the persistent scene.
    bool SetActiveScene(Scene& scene);
    // The first loaded scene of that name, or none.
    Scene* FindScene(std::string_view name) const;
    // In load order, without the persistent scene.
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() const { return *_persistent; }

    LoadingPriority BackgroundLoadingPriority() const { return _priority; }
    void SetBackgroundLoadingPriority(LoadingPriority priority) { _priority = priority; }

    // Raised after a scene's objects have run Awake and OnEnable.
    void AddSceneLoadedHandler(SceneLoadedHandler handler);
    void RemoveSceneLoadedHandler(const SceneLoadedHandler& handler);

    // "loaded NAME" and "unloaded NAME", in the order they happened.
    const std::vector<std::string>& SceneLog() const { return _sceneLog; }

    // Visits the components on active objects: loaded scenes in load order, then
    // the persistent scene, each depth first. Stops as soon as the visitor returns true.
    void VisitActiveComponents(const std::function<bool(Component&)>& visitor) const;

    // Carries out the loads and unloads asked for before this call.
    void RunPendingOperations();
    // Unloads every scene, the persistent one last; for shutdown.
    void UnloadAll();

private:
    friend class Scene;

    struct Operation {
        bool Load;
        std::string Name;
        LoadSceneMode Mode;
        Weak<Scene> Target;
        PendingOperation Done;
    };

    void Load(Operation& operation);
    void UnloadNow(Scene& scene);
    void TearDownAndFree(Scene& scene);
    void RaiseSceneLoaded(Scene& scene, LoadSceneMode mode);

    inline static SceneManager* _instance = nullptr;

    ComponentLifecycle& _lifecycle;
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Weak<Scene> _active;
    LoadingPriority _priority = LoadingPriority::Normal;
    std::vector<SceneLoadedHandler> _sceneLoadedHandlers;
    std::vector<std::string> _sceneLog;
    std::vector<Operation> _pending;
};

} // namespace quelvar::platform
