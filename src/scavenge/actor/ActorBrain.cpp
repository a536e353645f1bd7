#include "scavenge/actor/ActorBrain.h"

#include "scavenge/actor/GlobalActorEventsHub.h"

namespace quelvar {

void ActorBrain::CustomStart() {
    if (auto* hub = GlobalActorEventsHub::I()) hub->Subscribe(*this);
}

} // namespace quelvar
