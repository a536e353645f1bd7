#pragma once

#include "survival/scheduler/ScheduleEvent.h"

#include <cstdint>
#include <vector>

namespace quelvar {

class SurvivalEvent;

// One day of the calendar with its survival, expedition, report and system entries.
class ScheduledDay {
public:
    explicit ScheduledDay(int32_t day) : _day(day) {}

    int32_t Day() const { return _day; }
    void SetDay(int32_t day) { _day = day; }
    bool ForceSchedule() const { return _forceSchedule; }
    void SetForceSchedule(bool force) { _forceSchedule = force; }
    bool IgnoreCondition() const { return _ignoreCondition; }
    void SetIgnoreCondition(bool ignore) { _ignoreCondition = ignore; }

    std::vector<ScheduleEvent>& SurvivalEvents() { return _survivalEvents; }
    std::vector<ScheduleEvent>& ExpeditionEvents() { return _expeditionEvents; }
    std::vector<ScheduleEvent>& ReportEvents() { return _reportEvents; }
    std::vector<ScheduleEvent>& SystemEvents() { return _systemEvents; }
    const std::vector<ScheduleEvent>& SurvivalEvents() const { return _survivalEvents; }
    const std::vector<ScheduleEvent>& ExpeditionEvents() const { return _expeditionEvents; }
    const std::vector<ScheduleEvent>& ReportEvents() const { return _reportEvents; }
    const std::vector<ScheduleEvent>& SystemEvents() const { return _systemEvents; }

    // The event of the first survival entry that has not finished, or none.
    SurvivalEvent* CurrentSurvivalEvent() const;
    // The entry of that event, or none.
    const ScheduleEvent* CurrentSurvivalEntry() const;
    // Some survival entry's event is READY.
    bool HasSurvivalEvent() const;
    bool HasMultipleSurvivalEvents() const { return _survivalEvents.size() > 1; }
    // The position of the first survival entry in its report phase, else 0.
    int32_t GetCurrentSurvivalEventIndex() const;
    int32_t GetSurvivalEventsCount() const { return static_cast<int32_t>(_survivalEvents.size()); }
    QuelvarEvent* ExpeditionEvent() const;
    const ScheduleEvent* GetMainEvent() const;

    // Files the entry by its event's kind; a report event already listed is not added again.
    void AddEvent(ScheduleEvent entry);
    // Removes the first survival entry of the event.
    void RemoveSurvivalEvent(const QuelvarEvent* event);
    static bool DoesListContainEvent(const std::vector<ScheduleEvent>& list, const ScheduleEvent& entry);

    // The first READY survival entry runs twice: preparation, then action.
    void ExecuteNewDay() const;
    // The report of the first unfinished survival entry, then every report
    // and expedition entry. An entry that has run leaves the day, so a day of
    // several survival events runs each of them on one night only.
    void ExecuteEndDay();
    // Every system entry, also those added meanwhile, each once.
    void ExecuteSystemsEvents();

    bool operator<(const ScheduledDay& other) const { return _day < other._day; }

private:
    int32_t _day;
    std::vector<ScheduleEvent> _survivalEvents;
    std::vector<ScheduleEvent> _expeditionEvents;
    std::vector<ScheduleEvent> _reportEvents;
    std::vector<ScheduleEvent> _systemEvents;
    bool _forceSchedule = false;
    bool _ignoreCondition = false;
};

} // namespace quelvar
