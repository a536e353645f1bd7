/*
 * Makes the latest instance to wake current, even after logging a live predecessor.
 */
#include "scavenge/ScavengePlayersManager.h"

#include "platform/log/Log.h"

namespace quelvar {

void ScavengePlayersManager::Awake() {
    if (_instance) platform::Log::Error("ScavangePlayersManager is not null");
    _instance = this;
}

} // namespace quelvar
