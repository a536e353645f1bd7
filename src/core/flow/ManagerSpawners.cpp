/*
 * Keeps the screen awake and fills in whichever of three services are missing, instantiating their
 * templates into this object's scene. Each service is checked separately, so a start-up that finds
 * two of them creates just the third.
 */
#include "core/flow/ManagerSpawners.h"

#include "core/flow/GameManager.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/save/StorageDataManager.h"
#include "platform/app/App.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <exception>

namespace quelvar {

namespace {

// A template name that names nothing costs that one service, not the start-up.
void Spawn(const std::string& templateName, const char* field, platform::Scene& scene) {
    // The exception stops here so that the remaining services still get their turn. The log names
    // the settings field as well as the cause, which shows which entry to correct.
    try {
        platform::Engine::Current().Templates().Instantiate(templateName, scene);
    } catch (const std::exception& error) {
        platform::Log::Error("{0}: ManagerSpawners.{1}: {2}; start-up goes on without it",
                             SceneSettings::PathOf(SceneNames::STARTUP), field, error.what());
    }
}

} // namespace

void ManagerSpawners::Settings::Read(const SceneSettings& settings) {
    // The keys equal the field names that Awake passes to Spawn for its error message; rename them
    // together.
    settings.Read("PauseMenuTemplate", PauseMenuTemplate);
    settings.Read("StorageManagerTemplate", StorageManagerTemplate);
    settings.Read("NewGameManager", NewGameManager);
}

void ManagerSpawners::Awake() {
    platform::App::SetScreenSleepTimeout(platform::App::SCREEN_SLEEP_NEVER);
    auto& scene = Object().OwningScene();
    // Each service makes itself persistent when it is created.
    if (!_pauseMenuExists()) Spawn(_settings.PauseMenuTemplate, "PauseMenuTemplate", scene);
    if (!StorageDataManager::TheInstance())
        Spawn(_settings.StorageManagerTemplate, "StorageManagerTemplate", scene);
    if (!GameManager::Instance()) Spawn(_settings.NewGameManager, "NewGameManager", scene);
}

} // namespace quelvar
