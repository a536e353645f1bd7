#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "survival/scheduler/ScheduledDay.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quelvar {

class ActiveDecksListenerList;
class Deck;
class DeckList;
class EndOfDayListenerList;
class IEndGameFlag;
class EventTagList;
class ReportEvent;
class SaveEvent;
class SurvivalData;
struct ScheduledDayWrapper;
struct ScheduleEventWrapper;

// One candidate of the deck draw.
struct DeckData {
    quelvar::Deck* Deck = nullptr;
    float Probability = 0;
};

enum class ESchedulePhase : int32_t { INCREASE_DAY = 0, DECREASE_DAY = 1, OUT_OF_RANGE = 2 };

// The calendar of the survival phase: the scheduled days and the events each
// gets, the day being played and the day being prepared. Delays count from
// the calendar's own day, which moves to the coming day at "PreEventSystems" 20.
class Scheduler : public TZAsset, public ISaveable {
public:
    static constexpr int32_t THROW_EXCEPTION_THRESHOLD = 100;
    static constexpr int32_t EXECUTE_SYSTEM_EVENTS_LISTENER_LIST_PRIORITY = 5;
    static constexpr int32_t NEXT_DAY = 1;
    static constexpr int32_t CHANGE_DAY_PRIORITY = 20;
    static constexpr int32_t FINISH_DAY_PRIORITY = 0;
    static constexpr int32_t SET_NEXT_DAY_PRIORITY = 0;
    static constexpr int32_t START_DAY_PRIORITY = 0;
    static constexpr std::string_view NO_DECK_DRAWN =
        "No deck was drawn in DrawDeck in Scheduler! Critical error";
    static constexpr std::string_view NO_FREE_DAY =
        "Critical failure: Cannot schedule day - max limit number of loop achieved";

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    ReportEvent* SurvivalConfigureEvent() const { return _survivalConfigureEvent; }
    ReportEvent* InitialEvent() const { return _initialEvent; }
    DeckList* StartDecks() const { return _startDecks; }
    // The mission's choice; a new game puts the authored defaults back.
    void SetMissionEvents(ReportEvent* configureEvent, ReportEvent* initialEvent, DeckList* startDecks);
    EventTagList* ForbiddenTags() const { return _forbiddenTags; }
    ActiveDecksListenerList* ActiveDecksListener() const { return _activeDecksListener; }

    int32_t CurrentDay() const { return _currentDay; }
    ScheduledDay* CurrentScheduledDay() const { return _currentScheduledDay; }
    ScheduledDay* NextDay() const { return _nextDay; }
    int32_t DaysToSkip() const { return _daysToSkip; }
    // In list order.
    std::vector<const ScheduledDay*> Days() const;
    void SetBlockingEvent(SurvivalEvent* blockingEvent) { _blockingEvent = blockingEvent; }

    void Clean();
    void PrepareFirstDay();
    void DrawEvent();
    Deck* DrawDeck();
    static void ShuffleDeckList(std::vector<DeckData>& candidates);
    void PrepareNextDay();
    void SkipDays(int32_t days);

    // Pipeline steps.
    void ChangeDayMethod();
    void ChangeDay() { ++_currentDay; }
    void FinishDay();
    void ExecuteSystemsEvents();
    void SetNextDay();
    void StartDay();

    void ClearOldEvents();
    ScheduledDay* GetNextScheduledDay();

    // Survival events search a free day in [min, max) and beyond; other kinds
    // go to the day at the drawn offset.
    void ScheduleEvent(QuelvarEvent& event, bool force);
    void ScheduleEvent(QuelvarEvent& event, int32_t min, int32_t max, std::vector<ItemParameter> items,
                       std::vector<CharacterParameter> crew, bool force, bool ignoreCondition);
    void ScheduleEvent(QuelvarEvent& event, std::vector<ItemParameter> items,
                       std::vector<CharacterParameter> crew, bool force);
    void ScheduleEvent(QuelvarEvent& event, int32_t min, int32_t max, bool force);
    void ScheduleBlockingEventOnNextDay();
    void AddEventToSpecificDay(quelvar::ScheduleEvent entry, int32_t offset, bool force,
                               bool ignoreCondition);
    // Files a system entry on the first day whose system events are still to
    // run: the current scheduled day until this night's have run, then the
    // day the calendar has moved to.
    void AddSystemEventWhereStillToRun(quelvar::ScheduleEvent entry);
    void AddSurvivalEventToSpecificDay(quelvar::ScheduleEvent entry, bool force, int32_t min, int32_t max,
                                       bool ignoreCondition);
    void MoveSurvivalEvents(ScheduledDay& day);
    void AddAdditionalEventToSpecificDay(SurvivalEvent& event, int32_t delay);
    void RemoveAdditionalEventFromSpecificDay(const SurvivalEvent& event, int32_t delay);
    void ScheduleAdditionalEvent(SurvivalEvent& event, int32_t delay) {
        AddAdditionalEventToSpecificDay(event, delay);
    }
    void DescheduleAdditionalEvent(const SurvivalEvent& event, int32_t delay) {
        RemoveAdditionalEventFromSpecificDay(event, delay);
    }

    void Deschedule(const SurvivalEvent& event);
    void DescheduleReportEvent(const ReportEvent& event, bool includeToday);
    void DescheduleReportEvent(const ReportEvent& event, int32_t dayOffset);
    bool IsReportEventScheduled(const ReportEvent& event, bool includeToday) const;
    bool IsReportEventScheduledOnSpecificDay(const ReportEvent& event, int32_t day);
    bool IsEventScheduled(const SurvivalEvent& event, bool includeToday) const;
    bool IsSurvivalEventScheduledOnSpecificDay(const SurvivalEvent& event, int32_t day);
    void SetRescheduleEventData(int32_t min, int32_t max, bool force);

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override;

private:
    void SortDays();
    // The first day in list order with that number, or none.
    ScheduledDay* FindDay(int32_t day) const;
    ScheduledDay& FindOrAddDay(int32_t day);
    bool ShouldEndGame() const;
    void AddCandidates(std::vector<DeckData>& candidates, float& sum, bool withDiscarded) const;
    void RegisterPipelineEntries();
    void UnregisterPipelineEntries();
    std::optional<quelvar::ScheduleEvent> EntryFromRecord(const ScheduleEventWrapper& record) const;
    void AddEntries(std::vector<quelvar::ScheduleEvent>& list,
                    const std::vector<ScheduleEventWrapper>& records) const;
    void ReadDay(const ScheduledDayWrapper& record);

    ReportEvent* _defaultSurvivalConfigureEvent = nullptr;
    ReportEvent* _defaultInitialEvent = nullptr;
    DeckList* _defaultStartDecks = nullptr;
    ReportEvent* _survivalConfigureEvent = nullptr;
    ReportEvent* _initialEvent = nullptr;
    DeckList* _startDecks = nullptr;
    std::vector<std::unique_ptr<ScheduledDay>> _days;
    int32_t _currentDay = 1;
    ScheduledDay* _nextDay = nullptr;
    ScheduledDay* _currentScheduledDay = nullptr;
    int32_t _daysToSkip = 0;
    // Tonight's system entries of the current day have run; a new day clears it.
    bool _systemEventsRan = false;
    SurvivalEvent* _blockingEvent = nullptr;
    int32_t _minRescheduleDelay = 1;
    int32_t _maxRescheduleDelay = 1;
    bool _forceSchedule = false;
    ActiveDecksListenerList* _activeDecksListener = nullptr;
    std::vector<Deck*> _activeDecks;
    EventTagList* _forbiddenTags = nullptr;
    SurvivalData* _survivalData = nullptr;
    IEndGameFlag* _endGameData = nullptr;
    EndOfDayListenerList* _endOfDay = nullptr;
    SaveEvent* _saveEvent = nullptr;
};

} // namespace quelvar
