/*
 * Runs the title splash: Awake publishes the instance and starts the music, then Update polls
 * until the bundles are loaded and a press comes. That press hides the splash and starts the
 * delayed loading screen. Clearing _splashVisible ends the polling; FinishSplash does the same
 * from outside, without the loading screen.
 */
#include "core/flow/SplashManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/LocalizedText.h"
#include "core/flow/SceneSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/IInput.h"
#include "platform/loop/Awaitables.h"

namespace quelvar {

void SplashManager::Settings::Read(const SceneSettings& settings) {
    settings.Read("_backgroundMusic", BackgroundMusic);
}

void SplashManager::Awake() {
    _splashVisible = true;
    _instance = this;
    if (!_settings.BackgroundMusic.empty())
        platform::AudioSystem::Main().PlayOneShot(_settings.BackgroundMusic);
}

void SplashManager::Update() {
    if (!_splashVisible) return;
    auto* gameManager = GameManager::Instance();
    // A missing manager counts as still loading, so the prompt stays on the loading term.
    const auto* loadingManager = gameManager ? gameManager->LoadingManager() : nullptr;
    const bool loaded = loadingManager && loadingManager->BundlesLoaded();
    ShowPrompt(loaded);
    // Only a press in this frame counts; one made while loading isn't remembered.
    if (!loaded || !_input.AnyKeyOrButtonOrTouchPressedThisFrame()) return;
    if (auto* splash = _splashScreen.Get()) splash->SetActive(false);
    StartRoutine(ShowLoadingScreen());
    _splashVisible = false;
}

void SplashManager::ShowPrompt(bool bundlesLoaded) {
    auto* prompt = _prompt.Get();
    const char* term = bundlesLoaded ? PRESS_TERM : LOADING_TERM;
    if (prompt && prompt->Term() != term) prompt->SetTerm(term);
}

platform::Routine SplashManager::ShowLoadingScreen() {
    co_await platform::WaitForSeconds(LOADING_SCREEN_DELAY_SECONDS);
    // Resolved after the wait, as the screen may be gone by then.
    if (auto* loadingScreen = _loadingScreen.Get()) loadingScreen->SetActive(true);
}

} // namespace quelvar
