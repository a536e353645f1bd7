#pragma once

#include "core/base/TZBehaviour.h"
#include "graph/events/QuelvarEvent.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace quelvar {

class CharacterList;
class EndOfDayListenerList;
class EventTagList;
class GlobalBoolVariable;
class ReportEvent;
class SaveManager;
class Scheduler;
class SurvivalEvent;

struct SchedulerManagerLinks {
    Scheduler* MainScheduler = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    GlobalBoolVariable* SurvivalOnly = nullptr;
    platform::Weak<quelvar::SaveManager> SaveManager;
    CharacterList* Characters = nullptr;
    EventTagList* ForbiddenTags = nullptr;
    // Runs the captain's personal goal once at the start of a new game.
    std::function<void()> CheckPersonalGoal;
};

// The survival scene's entry to the calendar: it starts the phase, new or
// loaded, and is the way through which the rest of the game schedules.
class SchedulerManager : public TZBehaviour {
public:
    explicit SchedulerManager(SchedulerManagerLinks links) : _links(links) {}

    // Set at its first update; none once it is destroyed.
    static SchedulerManager* Instance() { return _instance.Get(); }

    quelvar::Scheduler& Scheduler() const { return *_links.MainScheduler; }
    bool FromSave() const { return _fromSave; }
    // The scene transition's mark of a run loaded from a save.
    void SetFromSave(bool fromSave) { _fromSave = fromSave; }
    bool FinishedStartingDay() const { return _finishedStartingDay; }

    void Schedule(QuelvarEvent& event, int32_t minDelay, int32_t maxDelay, std::vector<ItemParameter> items,
                  std::vector<CharacterParameter> crew, bool force, bool ignoreCondition);
    void Schedule(QuelvarEvent& event, int32_t minDelay, int32_t maxDelay, bool force);
    void Schedule(QuelvarEvent& event, int32_t days, bool force);
    void Schedule(QuelvarEvent& event, std::vector<ItemParameter> items, std::vector<CharacterParameter> crew,
                  bool force);
    void Schedule(QuelvarEvent& event, bool force);
    void Dechsedule(const SurvivalEvent& event);
    void ScheduleAdditionalEvent(SurvivalEvent& event, int32_t delay);
    void DescheduleAdditionalEvent(const SurvivalEvent& event, int32_t delay);
    void DescheduleReportEvent(const ReportEvent& event, bool includeToday);
    void DescheduleReportEvent(const ReportEvent& event, int32_t dayOffset);
    bool IsReportEventScheduled(const ReportEvent& event, bool includeToday) const;
    bool IsReportEventScheduledOnSpecificDay(const ReportEvent& event, int32_t day) const;
    bool IsEventScheduled(const SurvivalEvent& event, bool includeToday) const;
    bool IsSurvivalEventScheduledOnSpecificDay(const SurvivalEvent& event, int32_t day) const;
    void RescheduleEvent(int32_t min, int32_t max, bool force);
    void SkipDays(int32_t days);
    void ScheduleBlockingEventOnNextDay();
    bool IsSurvivalEventScheduledOnNextDay() const;
    int32_t GetCurrentSurvivalEventIndex() const;
    bool DoesCurrentDayHasMultipleSurvivalEvents() const;
    bool IsCurrentSurvivalEventLast() const;

protected:
    void CustomStart() override;

private:
    static inline platform::Weak<SchedulerManager> _instance;

    platform::Routine StartSurvivalPhase();
    platform::Routine CleanState();
    void StartNewGame();
    void RunStatusEnterEvents() const;
    // Runs one step of the start; a failure is logged and the start goes on.
    static void Guarded(std::string_view step, const std::function<void()>& action);

    SchedulerManagerLinks _links;
    bool _fromSave = false;
    bool _finishedStartingDay = false;
};

} // namespace quelvar
