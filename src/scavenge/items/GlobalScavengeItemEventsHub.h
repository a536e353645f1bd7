#pragma once

#include "core/hubs/GlobalEventsHub.h"
#include "scavenge/items/ScavengeItem.h"

namespace quelvar {

// Relays the events of every ScavengeItem in the scene.
class GlobalScavengeItemEventsHub final
    : public GlobalEventsHub<GlobalScavengeItemEventsHub, ScavengeItem, EventHubArgument<ScavengeItemEvents>,
                             ScavengeItemEvents> {
public:
    static constexpr const char* HUB_NAME = "GlobalScavengeItemEventsHub";
};

} // namespace quelvar
