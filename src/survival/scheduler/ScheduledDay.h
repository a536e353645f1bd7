#pragma once

#include "survival/scheduler/ScheduleEvent.h"

#include <cstddef>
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

    // Survival entries reported so far on this day; saved, so a day of several
    // events resumes with the one after the last report.
    int32_t SurvivalEventsPlayed() const { return _survivalEventsPlayed; }
    void SetSurvivalEventsPlayed(int32_t played) { _survivalEventsPlayed = played; }

    // The event of the first survival entry not yet reported whose event has
    // not finished, or none.
    SurvivalEvent* CurrentSurvivalEvent() const;
    // The entry of that event, or none.
    const ScheduleEvent* CurrentSurvivalEntry() const;
    // The current entry's event is READY: the day has an event to start.
    bool HasSurvivalEvent() const;
    // An entry after the current one is READY: tonight the calendar day stays.
    bool HasSurvivalEventToCome() const;
    bool HasMultipleSurvivalEvents() const { return _survivalEvents.size() > 1; }
    // The position of the current survival entry when it is in its report phase, else 0.
    int32_t GetCurrentSurvivalEventIndex() const;
    int32_t GetSurvivalEventsCount() const { return static_cast<int32_t>(_survivalEvents.size()); }
    QuelvarEvent* ExpeditionEvent() const;

    // Files the entry by its event's kind; a report event already listed is not added again.
    void AddEvent(ScheduleEvent entry);
    // Removes the first survival entry of the event not yet played.
    void RemoveSurvivalEvent(const QuelvarEvent* event);
    void RemoveCurrentSurvivalEntry();
    static bool DoesListContainEvent(const std::vector<ScheduleEvent>& list, const ScheduleEvent& entry);

    // The current survival entry, when READY, runs twice: preparation, then action.
    void ExecuteNewDay() const;
    // The report of the current survival entry, which then counts as played;
    // then every report and expedition entry. Those leave the day once run, so
    // a day of several survival events runs each of them on one night only.
    void ExecuteEndDay();
    // Every system entry, also those added meanwhile, each once.
    void ExecuteSystemsEvents();

    bool operator<(const ScheduledDay& other) const { return _day < other._day; }

private:
    size_t CurrentSurvivalEntryIndex() const;
    size_t PlayedEntries() const;

    int32_t _day;
    std::vector<ScheduleEvent> _survivalEvents;
    std::vector<ScheduleEvent> _expeditionEvents;
    std::vector<ScheduleEvent> _reportEvents;
    std::vector<ScheduleEvent> _systemEvents;
    bool _forceSchedule = false;
    bool _ignoreCondition = false;
    int32_t _survivalEventsPlayed = 0;
};

} // namespace quelvar
