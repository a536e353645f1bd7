#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class CharacterList;
class EndOfDayListenerList;
class Goal;
class GoalsUpdateLocalization;
class IGoalsGlow;
class MissionManagerData;
class SaveEvent;
class SurvivalData;

namespace platform {
struct LocalizedString;
}

struct GoalManagerLinks {
    SaveEvent* Save = nullptr;
    MissionManagerData* Missions = nullptr;
    SurvivalData* Survival = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    GoalsUpdateLocalization* Terms = nullptr;
    // The crew in play: its captain's personal goal starts a new game, and a
    // dead captain's goal changes are not announced.
    CharacterList* Crew = nullptr;
    // The journal's goals-tab glow; optional.
    std::function<IGoalsGlow*()> Glow;
    bool ShouldShowUpdateInitial = true;
};

struct GoalOrderRecord {
    std::string Goal;
    int32_t Order = 0;

    QUELVAR_JSON_RECORD(GoalOrderRecord, Goal, Order)
};

struct GoalManagerWrapper {
    std::vector<GoalOrderRecord> ActiveGoals;
    std::vector<GoalOrderRecord> AchievedGoals;
    std::vector<GoalOrderRecord> FailedGoals;
    int32_t Counter = 0;
    bool ShouldGlow = false;

    QUELVAR_JSON_RECORD(GoalManagerWrapper, ActiveGoals, AchievedGoals, FailedGoals, Counter, ShouldGlow)
};

// The run's goals: active ones in evaluation order, and the achieved and
// failed ones. A new game starts with the captain's personal goal and the
// current mission's goals; every night runs the active goals' graphs.
class GoalManager : public TZBehaviourSingleton<GoalManager>, public ISaveable {
public:
    static constexpr std::string_view GOAL_MANAGER_SAVE_ID = "MB_GoalManager";
    static constexpr int32_t EVALUATION_ORDER = 20;
    // Saves before this version hold no glow flag.
    static constexpr int SHOULD_GLOW_SAVE_VERSION = 2;

    GoalManager() = default;
    explicit GoalManager(GoalManagerLinks links) : _links(std::move(links)) {}

    // The instance, looked up when unset; none logs "No GoalManager in scene!"
    // and throws, as graphs must fail rather than lose a verdict.
    static GoalManager& Get();

    const std::vector<Goal*>& ActiveGoals() const { return _activeGoals; }
    const std::vector<Goal*>& AchievedGoals() const { return _achievedGoals; }
    const std::vector<Goal*>& FailedGoals() const { return _failedGoals; }
    const std::vector<Goal*>& GoalQueue() const { return _goalQueue; }
    int32_t Counter() const { return _counter; }
    bool ShouldGlow() const { return _shouldGlow; }

    bool IsGoalActive(const Goal& goal) const;
    bool IsGoalAchieved(const Goal& goal) const;
    bool IsGoalFailed(const Goal& goal) const;

    void AddActiveGoal(Goal& goal);
    void RemoveActiveGoal(Goal& goal);
    void MarkGoalAsAchieved(Goal& goal);
    void MarkGoalAsFailed(Goal& goal);
    // Runs the personal goal's graph once; a failure is logged.
    void CheckPersonalGoal();
    void EvaluteGoals();
    void StartGlowing();

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return std::string(GOAL_MANAGER_SAVE_ID); }
    void ResetData() override;

protected:
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    void StartNewGame();
    void AddGoalToQueue(Goal& goal);
    void RemoveFromActive(const Goal& goal);
    // Appends to the achieved or failed list once, newest first, and announces it.
    void Finish(Goal& goal, std::vector<Goal*>& finished, const platform::LocalizedString* term);
    void AnnounceUpdate();
    void PostLine(const platform::LocalizedString& term, const platform::LocalizedString& goalName) const;
    bool IsCaptainAlive() const;
    IGoalsGlow* Glow() const;
    // A saved goal through the save event's references; none, with an error, otherwise.
    Goal* ResolveSaved(const std::string& id) const;
    void RestoreList(const std::vector<GoalOrderRecord>& saved, std::vector<Goal*>& list, bool queue);
    void RunGuarded(Goal& goal, std::string_view when);

    GoalManagerLinks _links;
    bool _registered = false;
    bool _shouldShowUpdate = true;
    bool _isLoadedFromSave = false;
    bool _shouldGlow = false;
    Goal* _personalGoal = nullptr;
    std::vector<Goal*> _goalQueue;
    int32_t _counter = 0;
    std::vector<Goal*> _activeGoals;
    std::vector<Goal*> _achievedGoals;
    std::vector<Goal*> _failedGoals;
};

} // namespace quelvar
