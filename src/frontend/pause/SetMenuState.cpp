/*
 * Passes a scene's configured state to the persistent PauseMenu when the scene starts, and lets a
 * scene button toggle the pause. For gameplay, SetState polls once per frame until loading is
 * over, so the pause button and focus losses have no effect through this state too early.
 */
#include "frontend/pause/SetMenuState.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/RaycastCatcher.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"

namespace quelvar {

using namespace platform;

const char* NameOf(PauseMenu::EGameState state) {
    return state == PauseMenu::EGameState::GamePlay ? "GamePlay" : "Menu";
}

void SetMenuState::Start() {
    StartRoutine(SetState());
}

Routine SetMenuState::SetState() {
    if (_gameState == PauseMenu::EGameState::GamePlay) {
        while (true) {
            auto* game = GameManager::Instance();
            // The manager is looked up again on each pass because it may change between frames. A
            // missing game or loading manager counts as not loading, so the wait cannot hang on
            // it.
            if (!game || !game->LoadingManager() || !game->LoadingManager()->CurrentlyLoading()) break;
            co_await NextFrame();
        }
    }
    if (auto* pauseMenu = PauseMenu::Instance()) {
        pauseMenu->SetCurrentGameState(_gameState);
    } else {
        Log::Error("Trying set menu state to {0} but PauseMenu is null", NameOf(_gameState));
    }
    if (auto* game = GameManager::Instance(); game && game->RaycastCatcher())
        game->RaycastCatcher()->SetCatchingRaycasts(false, {});
    co_await NextFrame();
}

void CallPauseMenu::OpenPauseMenu() {
    if (auto* pauseMenu = PauseMenu::Instance()) pauseMenu->TogglePauseGame();
}

} // namespace quelvar
