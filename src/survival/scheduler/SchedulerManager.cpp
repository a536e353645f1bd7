/*
 * Starts the survival phase of a scene and afterwards passes scheduling calls on to the linked
 * Scheduler. CustomStart launches a routine that waits a frame, cleans the calendar and sets up a
 * new game unless the run was marked as loaded, then prepares the decks, starts the day and
 * refreshes the visuals. The forwarding methods keep no calendar state here. They go through
 * Scheduler(), which dereferences the main link unchecked, so that link must be set before they
 * are called. The other links are optional and are tested before use.
 */
#include "survival/scheduler/SchedulerManager.h"

#include "graph/events/EventTagList.h"
#include "graph/events/ExpeditionManagerService.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SaveManager.h"
#include "survival/decks/Deck.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/Scheduler.h"

#include <utility>

namespace quelvar {

void SchedulerManager::CustomStart() {
    // Published before the routine starts, so code run by the phase can already reach this object
    // through Instance().
    _instance = platform::Weak<SchedulerManager>(this);
    StartRoutine(StartSurvivalPhase());
}

// Catches exceptions of any type, not only std::exception. What the action did before it threw is
// not undone, and an exception raised after the action has returned does not pass through here.
void SchedulerManager::Guarded(std::string_view step, const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        platform::Log::Error("Starting the survival phase: {0} failed: {1}", step,
                             platform::MessageOf(std::current_exception()));
    }
}

platform::Routine SchedulerManager::CleanState() {
    Scheduler().Clean();
    // StartSurvivalPhase awaits this routine, so the wait puts a frame between the cleaning and
    // the first step of the new game.
    co_await platform::NextFrame();
}

platform::Routine SchedulerManager::StartSurvivalPhase() {
    // Ending here leaves _finishedStartingDay false, and nothing below gets to dereference the
    // null link.
    if (!_links.MainScheduler) {
        platform::Log::Error("SchedulerManager {0} has no scheduler", Object().Name());
        co_return;
    }
    // The scene transition marks a loaded run once the scene has loaded, after its first update.
    co_await platform::NextFrame();
    // Read only after the wait: any earlier, a loaded run would still show the default false and
    // have its calendar cleaned and a new game set up over it.
    if (!_fromSave) {
        co_await StartRoutine(CleanState());
        StartNewGame();
    }
    // Each step is guarded: a failed one must not leave the curtain up for good.
    Guarded("the active decks", [this] {
        // Leaves only this lambda; the day still starts without an event manager.
        if (!QuelvarEventManager::Instance()) return;
        for (Deck* deck : QuelvarEventManager::Instance()->ActiveDecks()) {
            deck->AssignEventsToArraysBasingOrTheyState();
            if (_links.ForbiddenTags) deck->Recalculate(_links.ForbiddenTags->EventTags());
        }
    });
    // Runs for new and loaded runs alike. In a new game it has to follow StartNewGame, which
    // prepares the first day.
    Guarded("the day's start", [this] { Scheduler().StartDay(); });
    Guarded("the visuals", [this] {
        if (_links.EndOfDay) _links.EndOfDay->UpdateVisualLayer();
    });
    // Reached even if guarded steps failed, so true means the sequence has run through, not that
    // every step succeeded.
    _finishedStartingDay = true;
    co_await platform::NextPhysicsStep();
}

// Runs the steps strictly in order, each in its own guard, so a failure in one, such as the
// initial event, still lets the first day be prepared and the autosave be attempted.
void SchedulerManager::StartNewGame() {
    auto& scheduler = Scheduler();
    Guarded("the survival configure event", [&scheduler, this] {
        // Needs the variable to be linked and true, and the scheduler to have such an event;
        // otherwise the step does nothing and counts as no failure.
        if (_links.SurvivalOnly && _links.SurvivalOnly->Value && scheduler.SurvivalConfigureEvent())
            scheduler.SurvivalConfigureEvent()->Run();
    });
    Guarded("the crew's starting data", [this] {
        if (_links.Characters) _links.Characters->SetStartingData();
    });
    Guarded("the initial event", [&scheduler] {
        if (scheduler.InitialEvent()) scheduler.InitialEvent()->Run();
    });
    Guarded("the first day", [&scheduler] { scheduler.PrepareFirstDay(); });
    Guarded("the status enter events", [this] { RunStatusEnterEvents(); });
    Guarded("the captain's personal goal", [this] {
        if (_links.CheckPersonalGoal) _links.CheckPersonalGoal();
    });
    Guarded("the day parameters", [] {
        if (auto* events = QuelvarEventManager::Instance()) events->SetDayParameters();
    });
    Guarded("the autosave", [this] {
        // The link is weak, so the manager is fetched at the moment of use and the autosave is
        // skipped if it is gone.
        if (auto* save = _links.SaveManager.Get()) {
            save->SetGameContinueVariable();
            save->ChangeSaveGameState();
        }
    });
}

void SchedulerManager::RunStatusEnterEvents() const {
    if (!_links.Characters) return;
    // Copies: an enter event may change the crew or the statuses.
    const auto crew = _links.Characters->CharactersInGame();
    for (Character* member : crew) {
        // Read when the member's turn comes, so changes made by an earlier member's events are
        // seen, while a status added during this member's own pass gets no enter event here.
        const auto statuses = member->RuntimeData().CurrentStatuses();
        for (const CharacterStatus* status : statuses) {
            const auto* behaviour = member->StaticData().GetBehaviourForStatus(*status);
            auto* enterEvent = behaviour ? behaviour->OnStatusEnterEvent() : nullptr;
            if (!enterEvent) continue;
            // Set right before each run, so the event gets the current member even if several
            // members' behaviours return the same event object.
            enterEvent->SetCharacterParameterByName(SystemStatusEvent::CHARACTER_STATUS_EVENT_PARAMETER_NAME,
                                                    member);
            enterEvent->Run();
        }
    }
}

void SchedulerManager::Schedule(QuelvarEvent& event, int32_t minDelay, int32_t maxDelay,
                                std::vector<ItemParameter> items, std::vector<CharacterParameter> crew,
                                bool force, bool ignoreCondition) {
    Scheduler().ScheduleEvent(event, minDelay, maxDelay, std::move(items), std::move(crew), force,
                              ignoreCondition);
}

void SchedulerManager::Schedule(QuelvarEvent& event, int32_t minDelay, int32_t maxDelay, bool force) {
    Scheduler().ScheduleEvent(event, minDelay, maxDelay, force);
}

// A fixed delay is a range with equal ends: days 3 becomes a minimum and maximum of 3. Always pass
// force as well, since a call with the event and a lone 3 picks the bool overload and reads the 3
// as force = true.
void SchedulerManager::Schedule(QuelvarEvent& event, int32_t days, bool force) {
    Scheduler().ScheduleEvent(event, days, days, force);
}

void SchedulerManager::Schedule(QuelvarEvent& event, std::vector<ItemParameter> items,
                                std::vector<CharacterParameter> crew, bool force) {
    Scheduler().ScheduleEvent(event, std::move(items), std::move(crew), force);
}

void SchedulerManager::Schedule(QuelvarEvent& event, bool force) {
    Scheduler().ScheduleEvent(event, force);
}

void SchedulerManager::Dechsedule(const SurvivalEvent& event) {
    Scheduler().Deschedule(event);
}

void SchedulerManager::ScheduleAdditionalEvent(SurvivalEvent& event, int32_t delay) {
    Scheduler().ScheduleAdditionalEvent(event, delay);
}

void SchedulerManager::DescheduleAdditionalEvent(const SurvivalEvent& event, int32_t delay) {
    Scheduler().DescheduleAdditionalEvent(event, delay);
}

void SchedulerManager::DescheduleReportEvent(const ReportEvent& event, bool includeToday) {
    Scheduler().DescheduleReportEvent(event, includeToday);
}

void SchedulerManager::DescheduleReportEvent(const ReportEvent& event, int32_t dayOffset) {
    Scheduler().DescheduleReportEvent(event, dayOffset);
}

bool SchedulerManager::IsReportEventScheduled(const ReportEvent& event, bool includeToday) const {
    return Scheduler().IsReportEventScheduled(event, includeToday);
}

bool SchedulerManager::IsReportEventScheduledOnSpecificDay(const ReportEvent& event, int32_t day) const {
    return Scheduler().IsReportEventScheduledOnSpecificDay(event, day);
}

bool SchedulerManager::IsEventScheduled(const SurvivalEvent& event, bool includeToday) const {
    return Scheduler().IsEventScheduled(event, includeToday);
}

bool SchedulerManager::IsSurvivalEventScheduledOnSpecificDay(const SurvivalEvent& event, int32_t day) const {
    return Scheduler().IsSurvivalEventScheduledOnSpecificDay(event, day);
}

void SchedulerManager::RescheduleEvent(int32_t min, int32_t max, bool force) {
    Scheduler().SetRescheduleEventData(min, max, force);
}

void SchedulerManager::SkipDays(int32_t days) {
    Scheduler().SkipDays(days);
    // A negative count reaches the scheduler only. Zero or more also moves an ongoing or planned
    // expedition, keeping it in step with the calendar.
    if (days < 0) return;
    if (auto* expeditions = ExpeditionManagerService::Find();
        expeditions && (expeditions->IsExpeditionOngoing() || expeditions->IsExpeditionPlanned()))
        expeditions->SkipExpeditionDays(days);
}

void SchedulerManager::ScheduleBlockingEventOnNextDay() {
    Scheduler().ScheduleBlockingEventOnNextDay();
}

bool SchedulerManager::IsSurvivalEventScheduledOnNextDay() const {
    // There may be no next day, which counts as having no survival event.
    const auto* next = Scheduler().GetNextScheduledDay();
    return next && next->HasSurvivalEvent();
}

int32_t SchedulerManager::GetCurrentSurvivalEventIndex() const {
    const auto* day = Scheduler().CurrentScheduledDay();
    // The 0 for a missing day is the same value as the first event's index, so it does not prove
    // that a day exists.
    return day ? day->GetCurrentSurvivalEventIndex() : 0;
}

bool SchedulerManager::DoesCurrentDayHasMultipleSurvivalEvents() const {
    const auto* day = Scheduler().CurrentScheduledDay();
    return day && day->HasMultipleSurvivalEvents();
}

bool SchedulerManager::IsCurrentSurvivalEventLast() const {
    const auto* day = Scheduler().CurrentScheduledDay();
    // The index counts from zero: with two events, index 1 is the last because 1 + 1 == 2. With no
    // current day the answer is true, as nothing is left to follow.
    return !day || day->GetCurrentSurvivalEventIndex() + 1 == day->GetSurvivalEventsCount();
}

} // namespace quelvar
