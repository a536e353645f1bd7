#pragma once

#include "platform/json/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

// A parameter of a scheduled entry: its name and the crew member's or item's identifier.
struct EventParameterWrapper {
    std::string Name;
    std::string ObjectID;

    QUELVAR_JSON_RECORD(EventParameterWrapper, Name, ObjectID)
};

struct ScheduleEventWrapper {
    std::string EventName;
    std::vector<EventParameterWrapper> CharacterParameter;
    std::vector<EventParameterWrapper> ItemParameter;

    QUELVAR_JSON_RECORD(ScheduleEventWrapper, EventName, CharacterParameter, ItemParameter)
};

struct ScheduledDayWrapper {
    int32_t Day = 0;
    bool ForceSchedule = false;
    bool IgnoreCondition = false;
    // The single survival event of older files; written empty.
    ScheduleEventWrapper SurvivalEvent;
    std::vector<ScheduleEventWrapper> SurvivalEvents;
    std::vector<ScheduleEventWrapper> ExpeditionEvent;
    std::vector<ScheduleEventWrapper> ReportEvent;
    std::vector<ScheduleEventWrapper> SystemEvent;
    // Survival entries of the day already reported; absent in older files.
    int32_t SurvivalEventsPlayed = 0;

    QUELVAR_JSON_RECORD(ScheduledDayWrapper, Day, ForceSchedule, IgnoreCondition, SurvivalEvent,
                        SurvivalEvents, ExpeditionEvent, ReportEvent, SystemEvent, SurvivalEventsPlayed)
};

struct SchedulerWrapper {
    int32_t CurrentDayNumber = 0;
    std::vector<ScheduledDayWrapper> Days;

    QUELVAR_JSON_RECORD(SchedulerWrapper, CurrentDayNumber, Days)
};

} // namespace quelvar
