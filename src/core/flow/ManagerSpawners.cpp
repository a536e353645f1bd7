#include "core/flow/ManagerSpawners.h"

#include "core/flow/GameManager.h"
#include "core/flow/SceneSettings.h"
#include "core/save/StorageDataManager.h"
#include "frontend/PauseMenu.h"
#include "platform/app/App.h"
#include "platform/loop/Engine.h"

namespace quelvar {

void ManagerSpawners::Settings::Read(const SceneSettings& settings) {
    settings.Read("PauseMenuTemplate", PauseMenuTemplate);
    settings.Read("StorageManagerTemplate", StorageManagerTemplate);
    settings.Read("NewGameManager", NewGameManager);
}

void ManagerSpawners::Awake() {
    platform::App::SetScreenSleepTimeout(platform::App::SCREEN_SLEEP_NEVER);
    auto& templates = platform::Engine::Current().Templates();
    auto& scene = Object().OwningScene();
    // Each service makes itself persistent when it is created.
    if (!PauseMenu::Instance()) templates.Instantiate(_settings.PauseMenuTemplate, scene);
    if (!StorageDataManager::TheInstance()) templates.Instantiate(_settings.StorageManagerTemplate, scene);
    if (!GameManager::Instance()) templates.Instantiate(_settings.NewGameManager, scene);
}

} // namespace quelvar
