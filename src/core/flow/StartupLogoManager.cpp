#include "core/flow/StartupLogoManager.h"

#include "core/base/IBoolFlag.h"
#include "core/content/ContentManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LocalizationStartup.h"
#include "core/flow/SceneNames.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"

namespace quelvar {

void StartupLogoManager::Awake() {
    if (_fromStartup) _fromStartup->Set(true);
}

void StartupLogoManager::StartLoadingGame() {
    StartRoutine(LoadGame());
}

platform::Routine StartupLogoManager::LoadGame() {
    InitializeLocalization();
    auto* gameManager = GameManager::Instance();
    if (!gameManager) {
        // Its template failed (logged then): the menu without it beats a logo for good.
        platform::Log::Error("There is no game manager; the menu opens without it");
        platform::Engine::Current().Scenes().LoadScene(SceneNames::MENU);
        co_return;
    }
    if (auto* content = gameManager->ContentManager()) {
        try {
            co_await content->StartRoutine(content->LoadCommonAsset());
        } catch (...) {
            // Logged by the load itself; the menu is still better than a frozen logo.
        }
    }
    // The game manager is persistent, but the wait above spans frames.
    if (auto* stillThere = GameManager::Instance()) stillThere->LoadMenuWithOpening();
}

} // namespace quelvar
