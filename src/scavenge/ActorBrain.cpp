/*
 * Subscribes an actor brain to the actor hub, if one exists.
 */
#include "scavenge/ActorBrain.h"

#include "scavenge/GlobalActorEventsHub.h"

namespace quelvar {

void ActorBrain::CustomStart() {
    if (auto* hub = GlobalActorEventsHub::I()) hub->Subscribe(*this);
}

} // namespace quelvar
