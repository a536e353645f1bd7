/*
 * Loads a module scene across frames: it starts the load, waits for it, moves the scene's roots
 * into place, finds a module on them and runs its Load. A failure at any step goes through Fail,
 * whose flag makes the later steps fall through to one exit.
 */
#include "scavenge/generation/ModuleLoader.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/generation/Module.h"

namespace quelvar {

using namespace platform;

void ModuleLoader::Fail(const std::string& reason) {
    Log::Error("Module scene '{0}' cannot be loaded: {1}", _sceneName, reason);
    _failed = true;
}

Routine ModuleLoader::Load(Vector3 position, Callback callback) {
    RoutineHandle load;
    try {
        load = SceneManager::Instance().LoadScene(_sceneName, LoadSceneMode::Additive);
    } catch (const EngineException& error) {
        Fail(error.what());
    }
    int frames = 0;
    while (!_failed && load.IsRunning()) {
        // The load gets 600 waits; the 601st pass fails it.
        if (++frames > MAX_LOAD_FRAMES) {
            Fail("it did not finish loading");
            break;
        }
        co_await NextFrame();
    }
    if (!_failed && load.Status() != RoutineStatus::Completed)
        Fail(load.Error() ? MessageOf(load.Error()) : std::string("its load was stopped"));
    if (!_failed) {
        _scene = SceneManager::Instance().FindScene(_sceneName);
        if (_scene) {
            for (auto* root : _scene->Roots()) {
                root->Transform().SetPosition(position);
                // Every root is moved, but only the first module found is kept.
                if (!_module)
                    if (auto* module = root->GetComponent<Module>()) _module = module;
            }
        }
        if (!_module) Fail("none of its root objects has a module");
    }
    if (_failed) {
        if (callback) callback(*this, nullptr);
        co_return;
    }
    _module->Load();
    // Set one frame before the callback, so code polling IsDone may go on ahead of it.
    _isLoaded = true;
    co_await NextFrame();
    if (callback) callback(*this, _module.Get());
}

} // namespace quelvar
