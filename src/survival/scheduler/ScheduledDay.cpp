/*
 * Holds one day's entries in four lists and runs them in turn. Survival entries stay in their list
 * after playing, and a saved count of played entries, together with the event phases, tells which
 * one is current; the other kinds are taken off as they run. ExecuteNewDay starts the current
 * survival entry, and ExecuteEndDay reports it and advances the count. Running an event may add
 * entries to this same day, so entries are copied or moved out before they run.
 */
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

bool Unfinished(const ScheduleEvent& entry) {
    return entry.Event && entry.Event->CurrentPhase() != EQuelvarEventPhase::FINISHED;
}

// Runs the list's entries once each, in order, taking each off the list
// before it runs; entries added by a run join the walk.
void RunAndRemove(std::vector<ScheduleEvent>& entries) {
    while (!entries.empty()) {
        // Moved out first: a run that adds to this list may reallocate it, which would leave a
        // reference to the entry dangling.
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
    const auto index = CurrentSurvivalEntryIndex();
    return index < _survivalEvents.size() ? &_survivalEvents[index] : nullptr;
}

size_t ScheduledDay::CurrentSurvivalEntryIndex() const {
    // Entries already reported are skipped even when their event went back to
    // its deck as READY: each entry plays once on its day.
    size_t index = PlayedEntries();
    // With one entry played out of three and the other two READY, the search starts and stops at
    // 1. If entry 1 has finished or has no event, it goes on to 2; the list's size means none is
    // left.
    while (index < _survivalEvents.size() && !Unfinished(_survivalEvents[index]))
        ++index;
    return index;
}

bool ScheduledDay::HasSurvivalEvent() const {
    const auto* entry = CurrentSurvivalEntry();
    return entry && InPhase(*entry, EQuelvarEventPhase::READY);
}

bool ScheduledDay::HasSurvivalEventToCome() const {
    const auto current = CurrentSurvivalEntryIndex();
    // The bounds test comes first so that begin + current + 1 cannot pass the end. When the
    // current entry is the last, the range is empty and the answer false.
    return current < _survivalEvents.size() &&
           std::any_of(_survivalEvents.begin() + static_cast<std::ptrdiff_t>(current) + 1,
                       _survivalEvents.end(),
                       [](const ScheduleEvent& entry) { return InPhase(entry, EQuelvarEventPhase::READY); });
}

int32_t ScheduledDay::GetCurrentSurvivalEventIndex() const {
    const auto* entry = CurrentSurvivalEntry();
    return entry && InPhase(*entry, EQuelvarEventPhase::REPORT)
               ? static_cast<int32_t>(CurrentSurvivalEntryIndex())
               : 0;
}

QuelvarEvent* ScheduledDay::ExpeditionEvent() const {
    return _expeditionEvents.empty() ? nullptr : _expeditionEvents.front().Event;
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
        // Duplicates are judged by the event alone: a second entry is dropped even if its crew or
        // items differ.
        if (!DoesListContainEvent(_reportEvents, entry)) _reportEvents.push_back(std::move(entry));
    } else {
        // Takes whatever is of no kind above, an entry without an event included.
        _systemEvents.push_back(std::move(entry));
    }
}

void ScheduledDay::RemoveSurvivalEvent(const QuelvarEvent* event) {
    // Entries already played stay, so the count of played entries still holds.
    const auto played = _survivalEvents.begin() + static_cast<std::ptrdiff_t>(PlayedEntries());
    const auto found = std::find_if(played, _survivalEvents.end(),
                                    [event](const ScheduleEvent& entry) { return entry.Event == event; });
    if (found != _survivalEvents.end()) _survivalEvents.erase(found);
}

void ScheduledDay::RemoveCurrentSurvivalEntry() {
    const auto index = CurrentSurvivalEntryIndex();
    if (index < _survivalEvents.size())
        _survivalEvents.erase(_survivalEvents.begin() + static_cast<std::ptrdiff_t>(index));
}

size_t ScheduledDay::PlayedEntries() const {
    // The count may come from a save, so it is held between 0 and the list's size: 3 played with 2
    // entries left gives 2.
    return std::min(static_cast<size_t>(std::max(_survivalEventsPlayed, 0)), _survivalEvents.size());
}

void ScheduledDay::ExecuteNewDay() const {
    if (!HasSurvivalEvent()) return;
    // A copy: the runs may schedule further entries on this day.
    const ScheduleEvent entry = *CurrentSurvivalEntry();
    entry.RunEventWithScheduledParameters();
    entry.RunEventWithScheduledParameters();
}

void ScheduledDay::ExecuteEndDay() {
    const auto index = CurrentSurvivalEntryIndex();
    if (index < _survivalEvents.size()) {
        const ScheduleEvent entry = _survivalEvents[index];
        // Counted before the run, because the report may put the event back to READY and it would
        // look unplayed. Index + 1 also covers finished entries that were skipped: none played and
        // entry 0 finished gives index 1 and a count of 2.
        _survivalEventsPlayed = static_cast<int32_t>(index) + 1;
        entry.RunEventWithScheduledParameters();
    }
    // Reports and expeditions run even on a day without a survival entry.
    RunAndRemove(_reportEvents);
    RunAndRemove(_expeditionEvents);
}

void ScheduledDay::ExecuteSystemsEvents() {
    RunAndRemove(_systemEvents);
}

} // namespace quelvar
