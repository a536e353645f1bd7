/*
 * Switches game time and sound between running and paused, and leaves a run for the menu or for a
 * fresh scavenge. Update feeds the pause button and focus losses into TogglePauseGame, which the
 * panel's buttons and CallPauseMenu call too. The game state, set by SetMenuState, decides whether
 * Update may pause and whether a toggle touches the panel and cursor. QuitToMenu and Restart undo
 * a pause before they stop the buses and ask GameManager for the next scene.
 */
#include "frontend/pause/PauseMenu.h"

#include "core/flow/GameManager.h"
#include "core/flow/RaycastCatcher.h"
#include "frontend/settings/GameSettings.h"
#include "frontend/time/ZdTime.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/IInput.h"
#include "platform/input/InputPlayer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/generation/ShipGenerator.h"
#include "station/cursor/HandCursor.h"

namespace quelvar {

using namespace platform;

void PauseMenu::Awake() {
    if (!_instance) {
        _instance = this;
        _stateInstance = _instance;
        Object().MarkPersistent();
    } else {
        Log::Error("Other pause menu on scene");
        Destroy(*this);
    }
    BindBuses();
}

void PauseMenu::SetPanel(SceneObject& pausePanel, SceneObject& restartBtn) {
    _pausePanel = &pausePanel;
    _restartBtn = &restartBtn;
}

void PauseMenu::BindBuses() {
    auto& audio = AudioSystem::Main();
    _musicBus = audio.GetBus(MUSIC_BUS);
    _sfxBus = audio.GetBus(SFX_BUS);
    _animationBus = audio.GetBus(ANIMATION_BUS);
}

void PauseMenu::Update() {
    if (const auto* input = IInput::Current()) {
        // When several changes arrive in one frame, the last one listed decides: a loss followed
        // by a regain leaves the flag true and causes no pause.
        for (const bool hasFocus : input->FocusChanges())
            OnApplicationFocus(hasFocus);
    }
    if (CurrentGameState() == EGameState::GamePlay &&
        InputPlayer::Player0().GetButtonDown(InputPlayer::PAUSE_MENU))
        TogglePauseGame();
    // One pause after a focus loss, not one per frame without focus.
    if (!_hasFocus && CurrentGameState() == EGameState::GamePlay && !_paused) {
        // A focus lost while already paused, or outside gameplay, does not get here and keeps the
        // flag false. If focus is still away at the unpause or when gameplay begins, the next
        // Update pauses then.
        _hasFocus = true;
        TogglePauseGame();
    }
}

void PauseMenu::TogglePauseGame() {
    if (_paused) {
        ZdTime::SetPauseTimeScale(1);
        _paused = false;
        // The flag was cleared when the pause began, so only a change reported since then leads to
        // a save.
        if (_changedSettingsValue) SaveSettings();
    } else {
        ZdTime::SetPauseTimeScale(0);
        _changedSettingsValue = false;
        _paused = true;
    }
    if (CurrentGameState() == EGameState::GamePlay) {
        // A live ship generator is what marks the scavenge phase here; the cursor switch and the
        // restart button both depend on it.
        const bool scavenging = ShipGenerator::I() != nullptr;
        if (auto* cursor = HandCursor::Instance(); scavenging && cursor)
            cursor->SetMouseCursorVisible(_paused);
        if (_pausePanel) _pausePanel->SetActive(_paused);
        if (_restartBtn) _restartBtn->SetActive(scavenging);
    }
    _musicBus.SetPaused(_paused);
    _animationBus.SetPaused(_paused);
    _sfxBus.SetPaused(_paused);
    AudioSystem::Main().SetSourcesPaused(_paused);
}

void PauseMenu::SaveSettings() {
    SaveSettingsFile("done");
}

void PauseMenu::StopBus(Bus& bus, const char* path) {
    if (!bus.IsValid()) bus = AudioSystem::Main().GetBus(path);
    bus.StopAllEvents(StopMode::AllowFadeOut);
}

void PauseMenu::QuitToMenu() {
    // Unpausing first puts the pause factor back to 1, releases the buses and saves changed
    // settings. Without it the next scene would start with time stopped.
    if (_paused) TogglePauseGame();
    StopBus(_animationBus, ANIMATION_BUS);
    StopBus(_musicBus, MUSIC_BUS);
    StopBus(_sfxBus, SFX_BUS);
    auto* game = GameManager::Instance();
    if (game && game->RaycastCatcher()) game->RaycastCatcher()->SetCatchingRaycasts(false, {});
    if (!game) return;
    if (auto* generator = ShipGenerator::I()) {
        // Marked before the load is requested, so that the generator already counts as unloading
        // when its scenes are handed over.
        generator->SetUnloading(true);
        game->LoadMenu(generator->GetScavangeScenes());
    } else {
        game->LoadMenu();
    }
}

// Takes the same steps as QuitToMenu up to the scene change, but leaves the raycast catcher as it
// is and starts a scavenge, replacing the generator's scenes if there is one.
void PauseMenu::Restart() {
    if (_paused) TogglePauseGame();
    StopBus(_animationBus, ANIMATION_BUS);
    StopBus(_musicBus, MUSIC_BUS);
    StopBus(_sfxBus, SFX_BUS);
    auto* game = GameManager::Instance();
    if (!game) return;
    if (auto* generator = ShipGenerator::I()) {
        generator->SetUnloading(true);
        game->StartScavenge(generator->GetScavangeScenes());
    } else {
        game->StartScavenge();
    }
}

} // namespace quelvar
