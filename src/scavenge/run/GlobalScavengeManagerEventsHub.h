#pragma once

#include "core/hubs/GlobalEventsHub.h"
#include "scavenge/run/ScavengeManager.h"

namespace quelvar {

// Relays the events of every ScavengeManager in the scene.
class GlobalScavengeManagerEventsHub final
    : public GlobalEventsHub<GlobalScavengeManagerEventsHub, ScavengeManager,
                             EventHubArgument<ScavengeManagerEvents>, ScavengeManagerEvents> {
public:
    static constexpr const char* HUB_NAME = "GlobalScavengeManagerEventsHub";
};

} // namespace quelvar
