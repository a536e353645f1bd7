#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"

namespace quelvar {

// An item on the ship's floor as an event source; it joins the global item
// hub when created. The pick-up issue gives it its data.
class ScavengeItem
    : public EventSource<ScavengeItem, EventHubArgument<ScavengeItemEvents>, ScavengeItemEvents> {
protected:
    void CustomAwake() override;
};

} // namespace quelvar
