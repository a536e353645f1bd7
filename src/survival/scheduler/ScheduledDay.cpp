#include "survival/scheduler/ScheduledDay.h"

#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"

#include <algorithm>
#include <utility>

namespace quelvar {

namespace {

bool InPhase(const ScheduleEvent& entry, EQuelvarEventPhase phase) {
    return entry.Event && entry.Event->CurrentPhase() == phase;
}

const ScheduleEvent* FirstUnfinished(const std::vector<ScheduleEvent>& entries) {
    const auto found = std::ranges::find_if(entries, [](const ScheduleEvent& entry) {
        return entry.Event && entry.Event->CurrentPhase() != EQuelvarEventPhase::FINISHED;
    });
    return found == entries.end() ? nullptr : &*found;
}

// Runs the list's entries once each, in order, taking each off the list
// before it runs; entries added by a run join the walk.
void RunAndRemove(std::vector<ScheduleEvent>& entries) {
    while (!entries.empty()) {
        const ScheduleEvent entry = std::move(entries.front());
        entries.erase(entries.begin());
        entry.RunEventWithScheduledParameters();
    }
}

} // namespace

SurvivalEvent* ScheduledDay::CurrentSurvivalEvent() const {
    const auto* entry = CurrentSurvivalEntry();
    return entry ? dynamic_cast<SurvivalEvent*>(entry->Event) : nullptr;
}

const ScheduleEvent* ScheduledDay::CurrentSurvivalEntry() const {
    return FirstUnfinished(_survivalEvents);
}

bool ScheduledDay::HasSurvivalEvent() const {
    return std::ranges::any_of(_survivalEvents, [](const ScheduleEvent& entry) {
        return InPhase(entry, EQuelvarEventPhase::READY);
    });
}

int32_t ScheduledDay::GetCurrentSurvivalEventIndex() const {
    for (size_t i = 0; i < _survivalEvents.size(); ++i)
        if (InPhase(_survivalEvents[i], EQuelvarEventPhase::REPORT)) return static_cast<int32_t>(i);
    return 0;
}

QuelvarEvent* ScheduledDay::ExpeditionEvent() const {
    return _expeditionEvents.empty() ? nullptr : _expeditionEvents.front().Event;
}

const ScheduleEvent* ScheduledDay::GetMainEvent() const {
    return _survivalEvents.empty() ? nullptr : &_survivalEvents.front();
}

bool ScheduledDay::DoesListContainEvent(const std::vector<ScheduleEvent>& list, const ScheduleEvent& entry) {
    return std::ranges::any_of(list,
                               [&entry](const ScheduleEvent& listed) { return listed.Event == entry.Event; });
}

void ScheduledDay::AddEvent(ScheduleEvent entry) {
    if (dynamic_cast<SurvivalEvent*>(entry.Event)) {
        _survivalEvents.push_back(std::move(entry));
    } else if (dynamic_cast<quelvar::ExpeditionEvent*>(entry.Event)) {
        _expeditionEvents.push_back(std::move(entry));
    } else if (dynamic_cast<ReportEvent*>(entry.Event)) {
        if (!DoesListContainEvent(_reportEvents, entry)) _reportEvents.push_back(std::move(entry));
    } else {
        _systemEvents.push_back(std::move(entry));
    }
}

void ScheduledDay::RemoveSurvivalEvent(const QuelvarEvent* event) {
    const auto found = std::ranges::find(_survivalEvents, event, &ScheduleEvent::Event);
    if (found != _survivalEvents.end()) _survivalEvents.erase(found);
}

void ScheduledDay::ExecuteNewDay() const {
    const auto found = std::ranges::find_if(_survivalEvents, [](const ScheduleEvent& entry) {
        return InPhase(entry, EQuelvarEventPhase::READY);
    });
    if (found == _survivalEvents.end()) return;
    // A copy: the runs may schedule further entries on this day.
    const ScheduleEvent entry = *found;
    entry.RunEventWithScheduledParameters();
    entry.RunEventWithScheduledParameters();
}

void ScheduledDay::ExecuteEndDay() {
    if (const auto* current = CurrentSurvivalEntry()) {
        const ScheduleEvent entry = *current;
        entry.RunEventWithScheduledParameters();
    }
    RunAndRemove(_reportEvents);
    RunAndRemove(_expeditionEvents);
}

void ScheduledDay::ExecuteSystemsEvents() {
    RunAndRemove(_systemEvents);
}

} // namespace quelvar
