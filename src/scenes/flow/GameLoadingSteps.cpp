#include "scenes/flow/GameLoadingSteps.h"

#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/Find.h"
#include "scavenge/actor/ScavengePlayersManager.h"
#include "scavenge/run/ScavengeManager.h"
#include "station/cursor/HandCursor.h"
#include "survival/scheduler/SchedulerManager.h"

#include <algorithm>

namespace quelvar {

namespace {

using platform::Log;
using platform::Routine;
using platform::Weak;

void MarkRunFromSave() {
    // Searched for: the manager names itself only at its first update.
    if (auto* scheduler = platform::FindFirst<SchedulerManager>()) {
        scheduler->SetFromSave(true);
    } else {
        Log::Error("There is no SchedulerManager to mark the run as loaded from a save");
    }
}

void HideMouseCursor() {
    if (auto* cursor = HandCursor::Instance()) cursor->SetMouseCursorVisible(false);
}

Routine WaitForGeneratedShip(LoadingManager& loading) {
    const Weak<ScavengePlayersManager> players = ScavengePlayersManager::Instance();
    if (!players) co_return;
    // Named waits: GCC 12 mishandles the destruction of capturing temporaries inside co_await.
    // A run that fails to load ends the waits too; its manager then asks for the menu.
    const auto failed = [] {
        const auto managers = platform::FindAll<ScavengeManager>();
        return std::any_of(managers.begin(), managers.end(),
                           [](const auto* manager) { return manager->Failed(); });
    };
    platform::WaitUntil playersReady(
        [players, failed] { return !players || players->ScavengeManager() || failed(); });
    co_await playersReady;
    Weak<ScavengeManager> manager;
    if (players) manager = players->ScavengeManager();
    co_await loading.ShowCurtain();
    platform::WaitUntil shipGenerated(
        [manager, failed] { return !manager || manager->Loaded() || failed(); });
    co_await shipGenerated;
}

} // namespace

LoadingGameSteps GameLoadingSteps() {
    return {.MarkRunFromSave = &MarkRunFromSave,
            .HideMouseCursor = &HideMouseCursor,
            .WaitForGeneratedShip = &WaitForGeneratedShip};
}

} // namespace quelvar
