/*
 * Raises the start-up events around opening the save store. The first Update hands the store a
 * callback, which starts the routine that sets up localisation and raises onComplete.
 */
#include "core/flow/StartupConsoleManager.h"

#include "core/flow/LocalizationStartup.h"
#include "core/save/ConsoleUser.h"
#include "core/save/StorageDataManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"

namespace quelvar {

void StartupConsoleManager::Start() {
    _inputPlayer = &platform::InputPlayer::Player0();
    onStart.Invoke();
    onStartOrFailed.Invoke();
}

void StartupConsoleManager::Update() {
    if (_isLoading) return;
    // Set before the early returns below, so a missing store is logged once, not every frame.
    _isLoading = true;
    onWait.Invoke();
    const ConsoleUser user(LOCAL_CONSOLE_USER_ID);
    if (user.ConsolePlayerId == NOT_LOGGED_CONSOLE_USER_ID) return;
    auto* store = StorageDataManager::TheInstance();
    if (!store) {
        platform::Log::Error("There is no StorageDataManager to initialize");
        return;
    }
    store->Initialize(user, [this] { StartRoutine(CompleteInitialization()); });
}

platform::Routine StartupConsoleManager::CompleteInitialization() {
    // Runs before onComplete, so that its listeners find localisation already initialised.
    InitializeLocalization();
    onComplete.Invoke();
    co_await platform::NextFrame();
}

} // namespace quelvar
