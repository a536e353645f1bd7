/*
 * Keeps the calendar of scheduled days, draws an event for a day that has none and moves the game
 * from day to day. At night ChangeDayMethod advances the day number, FinishDay closes the ended
 * day, ExecuteSystemsEvents runs the system entries, SetNextDay prepares the new day and StartDay
 * starts it. Between the first and the fourth of these, _currentDay is already the new number
 * while _currentScheduledDay still points at the ended day. Events are placed by offset from
 * _currentDay, and a survival event looks for a free day or pushes others back. Serialize and
 * Deserialize carry the calendar through a save.
 */
#include "survival/scheduler/Scheduler.h"

#include "core/design/DesignStack.h"
#include "core/save/SaveEvent.h"
#include "graph/events/EventTagList.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "survival/crew/Character.h"
#include "survival/daycycle/DayRange.h"
#include "survival/daycycle/EndGameFlag.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/CharacterDeck.h"
#include "survival/decks/DeckList.h"
#include "survival/items/IItem.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/SchedulerRecords.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quelvar {

using platform::Log;
using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

namespace {

constexpr std::string_view SYSTEM_NAME = "Scheduler";

// Offsets drawn from [min, max); equal bounds give min.
int32_t DrawOffset(int32_t min, int32_t max) {
    return min == max ? min : platform::Random::Range(min, max);
}

// Report events are matched by guid, whereas survival events are compared by address further down.
bool SameGuid(const ScheduleEvent& entry, const QuelvarEvent& event) {
    return entry.Event && entry.Event->Guid() == event.Guid();
}

std::vector<EventParameterWrapper> CharacterRecords(const std::vector<CharacterParameter>& parameters) {
    std::vector<EventParameterWrapper> records;
    for (const auto& parameter : parameters)
        records.push_back({parameter.Name, parameter.Character ? parameter.Character->ID() : std::string()});
    return records;
}

std::vector<EventParameterWrapper> ItemRecords(const std::vector<ItemParameter>& parameters) {
    std::vector<EventParameterWrapper> records;
    for (const auto& parameter : parameters)
        records.push_back({parameter.Name, parameter.Item ? parameter.Item->ItemId() : std::string()});
    return records;
}

// An entry without an event is saved under an empty name rather than dropped, so later entries
// keep their positions and the count of played entries still fits.
std::vector<ScheduleEventWrapper> EntryRecords(const std::vector<ScheduleEvent>& entries) {
    std::vector<ScheduleEventWrapper> records;
    for (const auto& entry : entries)
        records.push_back({entry.Event ? entry.Event->ID() : std::string(),
                           CharacterRecords(entry.Characters), ItemRecords(entry.Items)});
    return records;
}

} // namespace

void Scheduler::Load(platform::AssetReader& reader) {
    reader.Reference("_defaultSurvivalConfigureEvent", _defaultSurvivalConfigureEvent);
    reader.Reference("_defaultInitialEvent", _defaultInitialEvent);
    reader.Reference("_defaultStartDecks", _defaultStartDecks);
    reader.Reference("_activeDecksListener", _activeDecksListener, true);
    reader.Reference("_forbiddenTags", _forbiddenTags);
    reader.Reference("_survivalData", _survivalData, true);
    reader.Reference("_endGameData", _endGameData);
    reader.Reference("_endOfDay", _endOfDay, true);
    reader.Reference("_saveEvent", _saveEvent);
    reader.Reference("_blockingEvent", _blockingEvent);
}

void Scheduler::OnEnable() {
    // Missions overwrite these working references through SetMissionEvents; the defaults stay
    // untouched so that ResetData can bring them back.
    _survivalConfigureEvent = _defaultSurvivalConfigureEvent;
    _initialEvent = _defaultInitialEvent;
    _startDecks = _defaultStartDecks;
    RegisterPipelineEntries();
    Register();
}

void Scheduler::OnDisable() {
    UnregisterPipelineEntries();
    Unregister();
}

// The layer and priority place each method in the night. A method moved to another layer must be
// changed in UnregisterPipelineEntries too, which names the same layers.
void Scheduler::RegisterPipelineEntries() {
    if (!_endOfDay) return;
    _endOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::ChangeDayMethod>(*this),
                                  EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER, CHANGE_DAY_PRIORITY,
                                  std::string(SYSTEM_NAME));
    _endOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::FinishDay>(*this),
                                  EndOfDayListenerList::REPORT_EVENTS_LAYER, FINISH_DAY_PRIORITY,
                                  std::string(SYSTEM_NAME));
    _endOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::ExecuteSystemsEvents>(*this),
                                  EndOfDayListenerList::SYSTEM_EVENTS_LAYER,
                                  EXECUTE_SYSTEM_EVENTS_LISTENER_LIST_PRIORITY, std::string(SYSTEM_NAME));
    _endOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::SetNextDay>(*this),
                                  EndOfDayListenerList::PREPARE_SYSTEM_LAYER, SET_NEXT_DAY_PRIORITY,
                                  std::string(SYSTEM_NAME));
    _endOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::StartDay>(*this),
                                  EndOfDayListenerList::ACTION_EVENTS_LAYER, START_DAY_PRIORITY,
                                  std::string(SYSTEM_NAME));
}

void Scheduler::UnregisterPipelineEntries() {
    if (!_endOfDay) return;
    _endOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::ChangeDayMethod>(*this),
                                    EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER);
    _endOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::FinishDay>(*this),
                                    EndOfDayListenerList::REPORT_EVENTS_LAYER);
    _endOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::ExecuteSystemsEvents>(*this),
                                    EndOfDayListenerList::SYSTEM_EVENTS_LAYER);
    _endOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::SetNextDay>(*this),
                                    EndOfDayListenerList::PREPARE_SYSTEM_LAYER);
    _endOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&Scheduler::StartDay>(*this),
                                    EndOfDayListenerList::ACTION_EVENTS_LAYER);
}

void Scheduler::SetMissionEvents(ReportEvent* configureEvent, ReportEvent* initialEvent,
                                 DeckList* startDecks) {
    _survivalConfigureEvent = configureEvent;
    _initialEvent = initialEvent;
    _startDecks = startDecks;
}

// The pointers are borrowed: each is good until its day is erased from the calendar.
std::vector<const ScheduledDay*> Scheduler::Days() const {
    std::vector<const ScheduledDay*> days;
    for (const auto& day : _days)
        days.push_back(day.get());
    return days;
}

void Scheduler::SortDays() {
    // Sorting moves the owning pointers and not the days, so _currentScheduledDay and _nextDay
    // stay valid. Days of equal number keep their order.
    std::ranges::stable_sort(_days, [](const auto& a, const auto& b) { return *a < *b; });
}

ScheduledDay* Scheduler::FindDay(int32_t day) const {
    const auto found =
        std::ranges::find_if(_days, [day](const auto& scheduled) { return scheduled->Day() == day; });
    return found == _days.end() ? nullptr : found->get();
}

ScheduledDay& Scheduler::FindOrAddDay(int32_t day) {
    if (auto* found = FindDay(day)) return *found;
    // Appended at the end whatever its number, so code that walks the days in calendar order must
    // call SortDays first. The day lives on the heap, and the reference survives later growth of
    // the list.
    return *_days.emplace_back(std::make_unique<ScheduledDay>(day));
}

bool Scheduler::ShouldEndGame() const {
    return _endGameData && _endGameData->ShouldEndGame();
}

void Scheduler::Clean() {
    _currentDay = 1;
    _days.clear();
    // Cleared because the day it pointed to has just been destroyed. _nextDay is set to a new day
    // 1, where PrepareFirstDay will find it.
    _currentScheduledDay = nullptr;
    _nextDay = &FindOrAddDay(1);
    _systemEventsRan = false;
}

void Scheduler::ResetData() {
    _survivalConfigureEvent = _defaultSurvivalConfigureEvent;
    _initialEvent = _defaultInitialEvent;
    _startDecks = _defaultStartDecks;
    Clean();
}

void Scheduler::PrepareFirstDay() {
    // Preparation runs as if on the eve: after Clean the number goes from 1 to 0, the event is
    // prepared for day 0 + 1, and the last line brings the number back to 1.
    const int32_t lowered = _currentDay - 1;
    _currentDay = lowered;
    if (!_startDecks) {
        // Missing start decks are reported, not fatal: decks that are already active can still
        // give an event.
        Log::Error("No start decks set in scheduler: {0}", Name());
    } else {
        for (Deck* deck : _startDecks->Decks())
            if (deck) deck->SetActive(true);
    }
    _activeDecks = _activeDecksListener->ActiveDecks();
    if (!_nextDay) _nextDay = &FindOrAddDay(lowered + 1);
    // An event already READY on the first day takes precedence over a draw.
    if (!_nextDay->HasSurvivalEvent()) DrawEvent();
    _currentScheduledDay = std::exchange(_nextDay, nullptr);
    _systemEventsRan = false;
    _currentDay = lowered + 1;
}

// The first pass sorts the events of each deck afresh and takes decks with active events. The
// second, made when the first found none, also accepts decks with discarded events only. Decks
// with a probability of 0 or less are left out of both.
void Scheduler::AddCandidates(std::vector<DeckData>& candidates, float& sum, bool withDiscarded) const {
    for (Deck* deck : _activeDecks) {
        if (!deck || deck->DeckProbability() <= 0) continue;
        if (!withDiscarded) {
            deck->AssignEventsToArraysBasingOrTheyState();
            if (_forbiddenTags && _forbiddenTags->IsDirty()) deck->Recalculate(_forbiddenTags->EventTags());
        }
        const bool drawable = deck->HasActiveEvents() || (withDiscarded && deck->HasDiscardedEvents());
        if (!drawable) continue;
        candidates.push_back({deck, deck->DeckProbability()});
        // The sum has to cover exactly the decks put in the list, because DrawDeck divides by it.
        sum += deck->DeckProbability();
    }
}

void Scheduler::ShuffleDeckList(std::vector<DeckData>& candidates) {
    // Swaps from the back: with four candidates, position 3 changes with one of 0 to 3, then
    // position 2 with one of 0 to 2. Fewer than three are left as they are, and the size test also
    // stops an empty list, for which size - 1 wraps around.
    for (size_t k = candidates.size() - 1; candidates.size() >= 3 && k >= 2; --k)
        std::swap(candidates[k],
                  candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(k) + 1))]);
}

Deck* Scheduler::DrawDeck() {
    // Fetched again for each draw, since decks may have been switched on or off in the meantime.
    _activeDecks = _activeDecksListener->ActiveDecks();
    std::vector<DeckData> candidates;
    float sum = 0;
    AddCandidates(candidates, sum, false);
    // Marked clean after the whole pass: doing it inside the loop would let the first deck
    // recalculate and leave the others with outdated tags.
    if (_forbiddenTags) _forbiddenTags->SetAsClean();
    if (candidates.empty()) AddCandidates(candidates, sum, true);
    // Reached when not even discarded events are left; the exception goes up through DrawEvent to
    // whoever prepares the day.
    if (candidates.empty()) throw platform::EngineException(std::string(NO_DECK_DRAWN));

    ShuffleDeckList(candidates);
    // Turns the weights into running totals up to 1. Weights 1, 1 and 2 have the sum 4 and become
    // 0.25, 0.5 and 1; r = 0.6 then falls to the third deck, and r = 0.25 to the second, as the
    // total must be greater than r.
    float total = 0;
    for (auto& candidate : candidates) {
        total += candidate.Probability / sum;
        candidate.Probability = total;
    }
    const float r = platform::Random::Range(0.0f, 1.0f);
    const auto drawn = std::ranges::find_if(
        candidates, [r](const DeckData& candidate) { return candidate.Probability > r; });
    // Rounding can leave the last total just under 1, and r may be 1 itself:
    // the last candidate covers the rest of the range.
    return drawn == candidates.end() ? candidates.back().Deck : drawn->Deck;
}

void Scheduler::DrawEvent() {
    Deck* deck = DrawDeck();
    SurvivalEvent* event = deck->GetRandomEvent();
    // The day is then left without a drawn event, and preparation goes on.
    if (!event) {
        Log::Error("Deck {0} gave no survival event to draw", deck->Name());
        return;
    }
    quelvar::ScheduleEvent entry{event, {}, {}};
    const auto* characterDeck = dynamic_cast<const CharacterDeck*>(deck);
    // The deck's character is passed along only if the event declares that parameter.
    if (characterDeck && event->ContainsParameter(SystemStatusEvent::CHARACTER_STATUS_EVENT_PARAMETER_NAME))
        entry.AddCharacterParameter(characterDeck->GetCharacterParameter());
    if (!_nextDay) _nextDay = &FindOrAddDay(_currentDay);
    _nextDay->AddEvent(std::move(entry));
}

// Works on the day numbered _currentDay. When ChangeDayMethod held the number back for another
// event of the same day, this finds that very day again, and its next entry becomes the one to
// play.
void Scheduler::PrepareNextDay() {
    _nextDay = &FindOrAddDay(_currentDay);
    if (_nextDay->HasSurvivalEvent() && !_nextDay->IgnoreCondition()) {
        SurvivalEvent* current = _nextDay->CurrentSurvivalEvent();
        // A planned event can have lost its conditions since it was scheduled. It is then put off
        // by the reschedule delays instead of being lost, unless the day ignores conditions.
        if (current && !current->CanBeDrawn(true)) {
            // The refused entry itself goes, with its own crew and items: on a
            // day of several events it need not be the day's first.
            const quelvar::ScheduleEvent refused = *_nextDay->CurrentSurvivalEntry();
            _nextDay->RemoveCurrentSurvivalEntry();
            // Removed before it is scheduled again, so the search for a day does not meet the
            // entry's own old place as occupied.
            ScheduleEvent(*refused.Event, _minRescheduleDelay, _maxRescheduleDelay, refused.Items,
                          refused.Characters, _forceSchedule, false);
        }
    }
    // Asked again after a refusal: another READY entry of the same day makes a draw unnecessary.
    if (!_nextDay->HasSurvivalEvent()) DrawEvent();
}

void Scheduler::SkipDays(int32_t days) {
    if (days < 0) {
        Log::Error("Error from Scheduler: the number of days to skip cannot be lower than 0!!");
        return;
    }
    // Sorted so that the earliest expedition in the range is the one found.
    SortDays();
    for (auto& day : _days) {
        // Both ends count: on day 5 with 3 days to skip, days 5 to 8 are searched.
        if (day->Day() < _currentDay || day->Day() > _currentDay + days || !day->ExpeditionEvent()) continue;
        const quelvar::ScheduleEvent entry = day->ExpeditionEvents().front();
        day->ExpeditionEvents().erase(day->ExpeditionEvents().begin());
        entry.RunEventWithScheduledParameters();
        // One expedition is run per skip. Leaving at once also matters because the run may add
        // days, which would invalidate this loop's iterator.
        break;
    }
    // The skip is only noted here; SetNextDay moves the calendar during the night.
    _daysToSkip = days;
    _survivalData->SetDaysToSkip(days);
}

void Scheduler::ChangeDayMethod() {
    const auto* day = _currentScheduledDay;
    // Another READY event waits on the same day, so the number stays and the next night step
    // prepares this day again.
    if (day && day->HasSurvivalEventToCome()) return;
    _currentDay = NextDayWithinRange(_currentDay);
}

void Scheduler::FinishDay() {
    if (_currentScheduledDay) _currentScheduledDay->ExecuteEndDay();
    // Clearing follows the reports, which still belong to the ended day.
    ClearOldEvents();
}

void Scheduler::ClearOldEvents() {
    std::erase_if(_days, [this](const auto& day) {
        // On day 7, days up to 5 go, while day 6, usually the one just ended, stays. The current
        // and next days are spared whatever their number, since raw pointers to them are held.
        return day->Day() <= _currentDay - 2 && day.get() != _currentScheduledDay && day.get() != _nextDay;
    });
}

void Scheduler::ExecuteSystemsEvents() {
    if (_currentScheduledDay) _currentScheduledDay->ExecuteSystemsEvents();
    // Set after the run, so system events added during it still join the ended day's list and are
    // run in the same pass.
    _systemEventsRan = true;
}

void Scheduler::AddSystemEventWhereStillToRun(quelvar::ScheduleEvent entry) {
    // Once the pass is over, an entry put on the ended day would not run any more, so it goes to
    // the day numbered _currentDay.
    auto& day = _currentScheduledDay && !_systemEventsRan ? *_currentScheduledDay : FindOrAddDay(_currentDay);
    day.AddEvent(std::move(entry));
}

void Scheduler::SetNextDay() {
    // Neither count may pass the last day; both stop there alike.
    const int32_t survivalDay = _survivalData ? _survivalData->CurrentDay : _currentDay;
    // If 10 days are to be skipped and the further of the two counts has 3 left before MAX_DAY, 3
    // are skipped. At or past the limit the result is 0 or less and the block below is not
    // entered.
    _daysToSkip = std::min(_daysToSkip, MAX_DAY - std::max(_currentDay, survivalDay));
    if (_daysToSkip > 0) {
        const int32_t from = _currentDay;
        _currentDay += _daysToSkip;
        // Days still to come move along, so their events keep their distance. On day 6 with 3 to
        // skip, day 6 becomes 9 and day 8 becomes 11, while day 5 stays. All move by the same
        // amount, so no two can meet.
        for (auto& day : _days)
            if (day->Day() >= from) day->SetDay(day->Day() + _daysToSkip);
        _survivalData->CurrentDay += _daysToSkip;
        _daysToSkip = 0;
        _survivalData->SetDaysToSkip(0);
    }
    // A failed draw leaves the ended day current.
    PrepareNextDay();
    // The prepared day becomes current and _nextDay is emptied, ready for the next preparation.
    _currentScheduledDay = std::exchange(_nextDay, nullptr);
    // The new day's system events have yet to run, so new ones may be added to it directly again.
    _systemEventsRan = false;
}

void Scheduler::StartDay() {
    if (!_currentScheduledDay) {
        Log::Error("Scheduler {0} has no current day to start", Name());
        return;
    }
    // When the game is to end, the day is current but its event is not started.
    if (!ShouldEndGame()) _currentScheduledDay->ExecuteNewDay();
}

// Does not create the day: null means nothing has been placed there yet.
ScheduledDay* Scheduler::GetNextScheduledDay() {
    return FindDay(_currentDay + NEXT_DAY);
}

void Scheduler::ScheduleEvent(QuelvarEvent& event, bool force) {
    ScheduleEvent(event, NEXT_DAY, NEXT_DAY, {}, {}, force, false);
}

void Scheduler::ScheduleEvent(QuelvarEvent& event, int32_t min, int32_t max, std::vector<ItemParameter> items,
                              std::vector<CharacterParameter> crew, bool force, bool ignoreCondition) {
    const int32_t offset = DrawOffset(min, max);
    quelvar::ScheduleEvent entry{&event, std::move(crew), std::move(items)};
    // Survival events compete for a free day, and their search draws its own starting offset.
    // Other kinds join the day drawn above, whatever it already holds.
    if (dynamic_cast<SurvivalEvent*>(&event)) {
        AddSurvivalEventToSpecificDay(std::move(entry), force, min, max, ignoreCondition);
    } else {
        AddEventToSpecificDay(std::move(entry), offset, force, false);
    }
}

void Scheduler::ScheduleEvent(QuelvarEvent& event, std::vector<ItemParameter> items,
                              std::vector<CharacterParameter> crew, bool force) {
    ScheduleEvent(event, NEXT_DAY, NEXT_DAY, std::move(items), std::move(crew), force, false);
}

void Scheduler::ScheduleEvent(QuelvarEvent& event, int32_t min, int32_t max, bool force) {
    ScheduleEvent(event, min, max, {}, {}, force, false);
}

void Scheduler::ScheduleBlockingEventOnNextDay() {
    if (!_blockingEvent) {
        Log::Error("Scheduler {0} has no blocking event to schedule", Name());
        return;
    }
    // Forced, so it displaces whatever survival event the next day holds, except when that is the
    // blocking event itself.
    ScheduleEvent(*_blockingEvent, true);
}

void Scheduler::AddEventToSpecificDay(quelvar::ScheduleEvent entry, int32_t offset, bool force,
                                      bool ignoreCondition) {
    auto& day = FindOrAddDay(_currentDay + offset);
    // The condition flag concerns the survival event, so other kinds leave it as it is.
    if (dynamic_cast<SurvivalEvent*>(entry.Event)) day.SetIgnoreCondition(ignoreCondition);
    day.SetForceSchedule(force);
    day.AddEvent(std::move(entry));
}

// Tries days from a drawn offset up to max, then below it down to min, then beyond max. With min
// 1, max 3 and a start of 2 on a full calendar, the offsets are 2, 3, 1, 4, 5 and so on. The draw
// never gives max when the bounds differ, but the walk does reach it.
void Scheduler::AddSurvivalEventToSpecificDay(quelvar::ScheduleEvent entry, bool force, int32_t min,
                                              int32_t max, bool ignoreCondition) {
    const int32_t start = DrawOffset(min, max);
    int32_t offset = start;
    auto phase = ESchedulePhase::INCREASE_DAY;
    // Bounds the search, so a calendar without a free day ends in an exception and not in an
    // endless loop.
    for (int32_t probe = 0; probe <= THROW_EXCEPTION_THRESHOLD; ++probe) {
        ScheduledDay* day = FindDay(_currentDay + offset);
        if (!day) {
            AddEventToSpecificDay(std::move(entry), offset, force, ignoreCondition);
            return;
        }
        // A day is taken only while its current entry is READY. If that entry is already under
        // way, or all have played, the new one is added behind it.
        if (!day->HasSurvivalEvent()) {
            day->SurvivalEvents().push_back(std::move(entry));
            day->SetForceSchedule(force);
            day->SetIgnoreCondition(ignoreCondition);
            return;
        }
        if (force) {
            // Two forced events on one day bring a warning, not a refusal: the earlier one is
            // still pushed back below.
            if (day->ForceSchedule()) {
                constexpr const char* warning = "DESIGN WARNING: you are force scheduling an event at day "
                                                "where there is a force scheduled event!";
                Log::Warning(warning);
                // The designers' log keeps it too when the scene started one.
                if (DesignStack::IsOpen()) DesignStack::LogMessage(warning);
            }
            // The blocking event cannot be displaced, not even by force; the search then moves on
            // as it would without force.
            if (!_blockingEvent || day->CurrentSurvivalEvent() != _blockingEvent) {
                // This sorts the list and may insert a day, yet the day pointer stays good because
                // the days themselves do not move.
                MoveSurvivalEvents(*day);
                day->SurvivalEvents().push_back(std::move(entry));
                day->SetForceSchedule(true);
                day->SetIgnoreCondition(ignoreCondition);
                return;
            }
        }
        switch (phase) {
        case ESchedulePhase::INCREASE_DAY:
            if (++offset > max) {
                // There is nothing below the start when it was drawn at min, so the downward part
                // is left out.
                if (start - 1 < min) {
                    offset = max + 1;
                    phase = ESchedulePhase::OUT_OF_RANGE;
                } else {
                    offset = start - 1;
                    phase = ESchedulePhase::DECREASE_DAY;
                }
            }
            break;
        case ESchedulePhase::DECREASE_DAY:
            if (--offset < min) {
                offset = max + 1;
                phase = ESchedulePhase::OUT_OF_RANGE;
            }
            break;
        case ESchedulePhase::OUT_OF_RANGE:
            // No upper limit applies any more; the offset grows until a free day or the end of the
            // probes.
            ++offset;
            break;
        }
    }
    throw platform::EngineException(std::string(NO_FREE_DAY));
}

// Makes room on a day by pushing its current entry to the following day, and so on along the
// unbroken run of occupied days. With days 5, 6 and 7 occupied and no day 8, day 8 is created,
// then 7 goes to 8, 6 to 7 and 5 to 6.
void Scheduler::MoveSurvivalEvents(ScheduledDay& day) {
    SortDays();
    const auto found =
        std::ranges::find_if(_days, [&day](const auto& scheduled) { return scheduled.get() == &day; });
    if (found == _days.end()) return;
    // Positions are kept instead of iterators because the insertion below would invalidate those.
    const auto first = static_cast<size_t>(found - _days.begin());
    size_t last = first;
    // Stops at a gap in the numbers or at a day with no current entry, since either can take the
    // last entry pushed.
    while (last + 1 < _days.size() && _days[last + 1]->Day() == _days[last]->Day() + 1 &&
           _days[last + 1]->CurrentSurvivalEntry())
        ++last;
    // The walk ends at a free consecutive day, or a new one is made after the last occupied one.
    if (last + 1 == _days.size() || _days[last + 1]->Day() != _days[last]->Day() + 1)
        _days.insert(_days.begin() + static_cast<std::ptrdiff_t>(last + 1),
                     std::make_unique<ScheduledDay>(_days[last]->Day() + 1));
    // Goes from the back, so each day has passed its own entry on before it receives another. The
    // test comes before the decrement, which lets the loop handle position 0 without the unsigned
    // index wrapping inside the body.
    for (size_t index = last + 1; index-- > first;) {
        ScheduledDay& from = *_days[index];
        ScheduledDay& to = *_days[index + 1];
        const quelvar::ScheduleEvent* current = from.CurrentSurvivalEntry();
        if (!current) continue;
        // The entry keeps its crew and items: without them the event would run
        // with whatever its asset was last given for another run.
        to.SurvivalEvents().push_back(*current);
        // The flags describe the entry that moves, so they go with it.
        to.SetForceSchedule(from.ForceSchedule());
        to.SetIgnoreCondition(from.IgnoreCondition());
        auto& entries = from.SurvivalEvents();
        // The position comes from the pointer, which is still good because the copy was added to
        // the other day's list.
        entries.erase(entries.begin() + (current - entries.data()));
    }
}

// Adds behind the day's present entries without searching or pushing back, which is how a day gets
// several survival events. The day's flags are left alone.
void Scheduler::AddAdditionalEventToSpecificDay(SurvivalEvent& event, int32_t delay) {
    FindOrAddDay(_currentDay + delay).SurvivalEvents().push_back({&event, {}, {}});
}

void Scheduler::RemoveAdditionalEventFromSpecificDay(const SurvivalEvent& event, int32_t delay) {
    if (auto* day = FindDay(_currentDay + delay)) day->RemoveSurvivalEvent(&event);
}

void Scheduler::Deschedule(const SurvivalEvent& event) {
    for (auto& day : _days) {
        // Looks at the event each day would play next; the same event waiting behind another one
        // is not found. The first matching day in stored order is changed, then the search ends.
        if (day->CurrentSurvivalEvent() != &event) continue;
        day->RemoveSurvivalEvent(&event);
        return;
    }
}

// Removes every matching entry from all later days, and from the present day when asked to.
void Scheduler::DescheduleReportEvent(const ReportEvent& event, bool includeToday) {
    for (auto& day : _days)
        if (day->Day() > _currentDay || (includeToday && day->Day() == _currentDay))
            std::erase_if(day->ReportEvents(),
                          [&event](const auto& entry) { return SameGuid(entry, event); });
}

// The day is given as an offset from the current one, unlike the OnSpecificDay queries, which take
// the day number itself.
void Scheduler::DescheduleReportEvent(const ReportEvent& event, int32_t dayOffset) {
    SortDays();
    if (auto* day = FindDay(_currentDay + dayOffset))
        std::erase_if(day->ReportEvents(), [&event](const auto& entry) { return SameGuid(entry, event); });
}

bool Scheduler::IsReportEventScheduled(const ReportEvent& event, bool includeToday) const {
    return std::ranges::any_of(_days, [&](const auto& day) {
        const bool inRange = day->Day() > _currentDay || (includeToday && day->Day() == _currentDay);
        return inRange && std::ranges::any_of(day->ReportEvents(),
                                              [&event](const auto& entry) { return SameGuid(entry, event); });
    });
}

bool Scheduler::IsReportEventScheduledOnSpecificDay(const ReportEvent& event, int32_t day) {
    SortDays();
    const auto* found = FindDay(day);
    return found && std::ranges::any_of(found->ReportEvents(),
                                        [&event](const auto& entry) { return SameGuid(entry, event); });
}

bool Scheduler::IsEventScheduled(const SurvivalEvent& event, bool includeToday) const {
    // Sees only the current survival entry of each day, so an event further down a day's list is
    // reported as not scheduled.
    return std::ranges::any_of(_days, [&](const auto& day) {
        const bool inRange = day->Day() > _currentDay || (includeToday && day->Day() == _currentDay);
        return inRange && day->CurrentSurvivalEvent() == &event;
    });
}

bool Scheduler::IsSurvivalEventScheduledOnSpecificDay(const SurvivalEvent& event, int32_t day) {
    SortDays();
    return std::ranges::any_of(_days, [&](const auto& scheduled) {
        return scheduled->Day() == day && scheduled->CurrentSurvivalEvent() == &event;
    });
}

// Used by PrepareNextDay when it puts off an event whose conditions no longer hold.
void Scheduler::SetRescheduleEventData(int32_t min, int32_t max, bool force) {
    _minRescheduleDelay = min;
    _maxRescheduleDelay = max;
    _forceSchedule = force;
}

std::string Scheduler::Serialize() const {
    SchedulerWrapper record{_currentDay, {}};
    // The empty braces fill the single-event field of older saves; survival events are written as
    // a list. ReadDay still understands both.
    for (const auto& day : _days)
        record.Days.push_back({day->Day(),
                               day->ForceSchedule(),
                               day->IgnoreCondition(),
                               {},
                               EntryRecords(day->SurvivalEvents()),
                               EntryRecords(day->ExpeditionEvents()),
                               EntryRecords(day->ReportEvents()),
                               EntryRecords(day->SystemEvents()),
                               day->SurvivalEventsPlayed()});
    return platform::json::ToJson(record);
}

namespace {

// A saved name the game no longer knows is left out with a warning: the rest
// of the calendar still plays.
template <typename T> T* FindSaved(const SaveEvent& saveEvent, const std::string& id) {
    auto* found = dynamic_cast<T*>(saveEvent.FindReferenceObjectByID(id));
    if (!found) SaveEvent::SkipUnknownEntry(id);
    return found;
}

} // namespace

std::optional<quelvar::ScheduleEvent> Scheduler::EntryFromRecord(const ScheduleEventWrapper& record) const {
    quelvar::ScheduleEvent entry;
    // An empty name is a saved entry without an event and is kept as such. A name that cannot be
    // resolved drops the whole entry, while an unknown character or item drops just that
    // parameter.
    if (!record.EventName.empty()) {
        entry.Event = FindSaved<QuelvarEvent>(*_saveEvent, record.EventName);
        if (!entry.Event) return std::nullopt;
    }
    for (const auto& parameter : record.CharacterParameter) {
        if (auto* character = FindSaved<Character>(*_saveEvent, parameter.ObjectID))
            entry.Characters.push_back({parameter.Name, character});
    }
    for (const auto& parameter : record.ItemParameter) {
        if (auto* item = FindSaved<IItem>(*_saveEvent, parameter.ObjectID))
            entry.Items.push_back({parameter.Name, item});
    }
    return entry;
}

void Scheduler::AddEntries(std::vector<quelvar::ScheduleEvent>& list,
                           const std::vector<ScheduleEventWrapper>& records) const {
    for (const auto& record : records) {
        if (auto entry = EntryFromRecord(record)) list.push_back(std::move(*entry));
    }
}

void Scheduler::ReadDay(const ScheduledDayWrapper& record) {
    auto& day = *_days.emplace_back(std::make_unique<ScheduledDay>(record.Day));
    day.SetForceSchedule(record.ForceSchedule);
    day.SetIgnoreCondition(record.IgnoreCondition);
    day.SetSurvivalEventsPlayed(record.SurvivalEventsPlayed);
    AddEntries(day.SurvivalEvents(), record.SurvivalEvents);
    // The older field is read only when the list gave nothing, so an event present in both is not
    // added twice.
    if (day.SurvivalEvents().empty() && !record.SurvivalEvent.EventName.empty()) {
        Log::Info("Adding survival event from previous save system");
        AddEntries(day.SurvivalEvents(), {record.SurvivalEvent});
    }
    AddEntries(day.ExpeditionEvents(), record.ExpeditionEvent);
    AddEntries(day.ReportEvents(), record.ReportEvent);
    AddEntries(day.SystemEvents(), record.SystemEvent);
}

// Parses and checks the record before touching the calendar, then rebuilds the days from it.
void Scheduler::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<SchedulerWrapper>(jsonData);
    if (!_saveEvent)
        throw platform::EngineException("Scheduler " + Name() + " has no save event to read with");
    RequireDayInRange(record.CurrentDayNumber, "CurrentDayNumber");
    for (const auto& day : record.Days)
        RequireDayInRange(day.Day, "Day");
    std::vector<std::unique_ptr<ScheduledDay>> kept;
    // Leaves _days empty for the rebuild while the old days stay alive in kept, ready to be
    // swapped back.
    kept.swap(_days);
    try {
        for (const auto& day : record.Days)
            ReadDay(day);
    } catch (...) {
        // A record that does not resolve leaves the calendar as it was.
        _days.swap(kept);
        throw;
    }
    _currentDay = record.CurrentDayNumber;
    // Both pointers still refer to the old days, which are destroyed when this method returns, so
    // they must be replaced here. The current day is null if the save has no day of that number.
    _nextDay = nullptr;
    _currentScheduledDay = FindDay(_currentDay);
}

void Scheduler::Register() {
    // Without a save event the scheduler still works but takes no part in saving.
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void Scheduler::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
