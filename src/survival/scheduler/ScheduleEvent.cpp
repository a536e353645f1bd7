/*
 * Hands an entry's crew and items to its event before running it; an entry without an event does
 * nothing.
 */
#include "survival/scheduler/ScheduleEvent.h"

namespace quelvar {

void ScheduleEvent::RunEventWithScheduledParameters() const {
    if (!Event) return;
    for (const auto& parameter : Characters)
        Event->SetCharacterParameterByName(parameter.Name, parameter.Character);
    for (const auto& parameter : Items)
        Event->SetItemParameterByName(parameter.Name, parameter.Item);
    Event->Run();
}

} // namespace quelvar
