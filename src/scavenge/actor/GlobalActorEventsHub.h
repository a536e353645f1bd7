#pragma once

#include "core/hubs/GlobalEventsHub.h"
#include "scavenge/actor/ActorBrain.h"

namespace quelvar {

// Relays the events of every ActorBrain in the scene.
class GlobalActorEventsHub final
    : public GlobalEventsHub<GlobalActorEventsHub, ActorBrain, ActorEventsArgs, ActorEvents> {
public:
    static constexpr const char* HUB_NAME = "GlobalActorEventsHub";
};

} // namespace quelvar
