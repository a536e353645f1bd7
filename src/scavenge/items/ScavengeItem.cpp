#include "scavenge/items/ScavengeItem.h"

#include "scavenge/items/GlobalScavengeItemEventsHub.h"

namespace quelvar {

void ScavengeItem::CustomAwake() {
    if (auto* hub = GlobalScavengeItemEventsHub::I()) hub->Subscribe(*this);
}

} // namespace quelvar
