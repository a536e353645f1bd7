/*
 * Saves a single-graph event as its phase number alone, the record the base class's Deserialize
 * reads.
 */
#include "graph/events/SingleGraphEvents.h"

#include "graph/events/EventRecords.h"

namespace quelvar {

std::string SingleGraphEvent::Serialize() const {
    return platform::json::ToJson(StandardEventStatusCurrentWrapper{static_cast<int32_t>(CurrentPhase())});
}

} // namespace quelvar
