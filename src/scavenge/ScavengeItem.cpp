/*
 * Subscribes a scavenge item on waking, skipping it when no hub exists.
 */
#include "scavenge/ScavengeItem.h"

#include "scavenge/GlobalScavengeItemEventsHub.h"

namespace quelvar {

void ScavengeItem::CustomAwake() {
    if (auto* hub = GlobalScavengeItemEventsHub::I()) hub->Subscribe(*this);
}

} // namespace quelvar
