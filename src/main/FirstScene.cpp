#include "FirstScene.h"

#include "frontend/PreStartupManager.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

using namespace platform;

void RegisterFirstScene(SceneManager& scenes) {
    scenes.RegisterScene(FIRST_SCENE, [](Scene& scene) {
        // The scene's one event: as soon as it has loaded, start-up begins.
        scene.CreateObject("PreStartup").AddComponent<PreStartupManager>().LoadStartup();
    });
}

} // namespace quelvar
