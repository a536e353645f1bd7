/*
 * Hands this manager to the players manager, if present, then waits out the delay before Loaded
 * turns true.
 */
#include "scavenge/ScavengeManager.h"

#include "platform/loop/Awaitables.h"
#include "scavenge/ScavengePlayersManager.h"

namespace quelvar {

platform::Routine ScavengeManager::Load() {
    if (auto* players = ScavengePlayersManager::Instance()) players->Init(*this);
    co_await platform::WaitForSeconds(LOADED_DELAY_SECONDS);
    _loaded = true;
}

} // namespace quelvar
