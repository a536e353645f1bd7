/*
 * Tracks which goals are active, achieved or failed, and runs the active ones each night. Goals
 * enter the active list and a queue sorted by priority; EvaluteGoals walks the queue, and a goal's
 * graph may call back into MarkGoalAsAchieved or MarkGoalAsFailed, which move it to a finished
 * list while the walk goes on. A new game fills the lists in CustomStart, unless a save has filled
 * them through Deserialize before that.
 */
#include "outcomes/goals/GoalManager.h"

#include "core/save/SaveEvent.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalsUpdateLocalization.h"
#include "outcomes/goals/IGoalsGlow.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <algorithm>
#include <exception>

namespace quelvar {

namespace {

// Update lines start on the second day: the first day's report is the start itself.
constexpr int32_t FIRST_ANNOUNCED_DAY = 2;

EndOfDayListenerList::OnEndOfDay EvaluationCallback(GoalManager& manager) {
    return EndOfDayListenerList::OnEndOfDay::Bind<&GoalManager::EvaluteGoals>(manager);
}

// Goals are compared by address, so two assets with equal contents are different goals.
bool Contains(const std::vector<Goal*>& list, const Goal& goal) {
    return std::ranges::find(list, &goal) != list.end();
}

void Erase(std::vector<Goal*>& list, const Goal& goal) {
    std::erase(list, &goal);
}

std::vector<GoalOrderRecord> Records(const std::vector<Goal*>& list) {
    std::vector<GoalOrderRecord> records;
    for (const auto* goal : list)
        records.push_back({goal->Guid(), goal->Order()});
    return records;
}

} // namespace

// Throws when there is no manager, so callers may use the reference without a test.
GoalManager& GoalManager::Get() {
    if (auto* manager = GetInstance(false)) return *manager;
    constexpr std::string_view message = "No GoalManager in scene!";
    platform::Log::Error("{0}", message);
    throw platform::EngineException(std::string(message));
}

void GoalManager::CustomAwake() {
    if (!Instance()) ForceSingletonInstance();
    // A second manager stays unregistered, and CustomStart then starts no game for it.
    if (Instance() != this) return;
    if (_links.EndOfDay)
        _links.EndOfDay->RegisterOnEndOfDay(EvaluationCallback(*this),
                                            EndOfDayListenerList::GOAL_SYSTEM_LAYER, EVALUATION_ORDER,
                                            "GoalManager");
    Register();
    _registered = true;
}

void GoalManager::CustomStart() {
    // A load before this point has set the flag; starting a new game as well would add fresh goals
    // to the restored ones.
    if (!_isLoadedFromSave && _registered) StartNewGame();
}

void GoalManager::CustomTeardown() {
    if (_registered) {
        Unregister();
        if (_links.EndOfDay)
            _links.EndOfDay->UnregisterOnEndOfDay(EvaluationCallback(*this),
                                                  EndOfDayListenerList::GOAL_SYSTEM_LAYER);
    }
    TZBehaviourSingleton::CustomTeardown();
}

// With no save event to register with, the manager clears its goal lists itself.
void GoalManager::Register() {
    if (_links.Save)
        _links.Save->RegisterListener(*this);
    else
        ResetData();
}

void GoalManager::Unregister() {
    if (_links.Save) _links.Save->UnregisterListener(*this);
}

bool GoalManager::IsGoalActive(const Goal& goal) const {
    return Contains(_activeGoals, goal);
}

bool GoalManager::IsGoalAchieved(const Goal& goal) const {
    return Contains(_achievedGoals, goal);
}

bool GoalManager::IsGoalFailed(const Goal& goal) const {
    return Contains(_failedGoals, goal);
}

void GoalManager::AddGoalToQueue(Goal& goal) {
    _goalQueue.push_back(&goal);
    // Highest priority comes first, and the stable sort keeps equal priorities in the order they
    // were added. Adding a goal of priority 5 to a queue of 5 and 3 gives old 5, new 5, 3.
    std::ranges::stable_sort(_goalQueue,
                             [](const Goal* a, const Goal* b) { return a->Priority() > b->Priority(); });
}

// Active list and queue must lose the goal together, or a finished goal would still be run at
// night.
void GoalManager::RemoveFromActive(const Goal& goal) {
    Erase(_activeGoals, goal);
    Erase(_goalQueue, goal);
}

// A goal that is already active keeps its order and its place. The counter gives each newly added
// goal a higher order than the one before.
void GoalManager::AddActiveGoal(Goal& goal) {
    if (IsGoalActive(goal)) return;
    goal.SetOrder(_counter++);
    _activeGoals.push_back(&goal);
    AddGoalToQueue(goal);
    if (goal.IsVisible() && _shouldShowUpdate && IsCaptainAlive()) AnnounceUpdate();
}

void GoalManager::RemoveActiveGoal(Goal& goal) {
    // A removal is announced whatever the captain's state.
    if (goal.IsVisible() && _shouldShowUpdate) AnnounceUpdate();
    RemoveFromActive(goal);
}

void GoalManager::MarkGoalAsAchieved(Goal& goal) {
    // The flag is saved with the goal itself and keeps StartNewGame from starting a mission goal
    // that is already achieved.
    goal.SetIsAchieved(true);
    Finish(goal, _achievedGoals, _links.Terms ? &_links.Terms->GoalAchievedTerm() : nullptr);
}

void GoalManager::MarkGoalAsFailed(Goal& goal) {
    Finish(goal, _failedGoals, _links.Terms ? &_links.Terms->GoalFailedTerm() : nullptr);
}

// Moves a goal into a finished list and announces it. Leaving the active set comes before the
// duplicate test, so a repeated verdict still takes the goal out of the queue but adds no second
// entry or line.
void GoalManager::Finish(Goal& goal, std::vector<Goal*>& finished, const platform::LocalizedString* term) {
    RemoveFromActive(goal);
    if (Contains(finished, goal)) return;
    // Finished goals are numbered by list size and sorted downwards, newest first: with two in the
    // list the next gets 3, and the list reads 3, 2, 1.
    goal.SetOrder(static_cast<int32_t>(finished.size()) + 1);
    finished.push_back(&goal);
    std::ranges::stable_sort(finished, [](const Goal* a, const Goal* b) { return a->Order() > b->Order(); });
    // The move above holds regardless; only the glow and the line depend on visibility and a
    // living captain.
    if (!goal.IsVisible() || !IsCaptainAlive()) return;
    StartGlowing();
    if (term) PostLine(*term, goal.DisplayName());
}

void GoalManager::AnnounceUpdate() {
    // Lowering the flag first limits several additions or removals to one update line until the
    // flag is raised again, as EvaluteGoals does at its start.
    _shouldShowUpdate = false;
    StartGlowing();
    if (_links.Terms) PostLine(_links.Terms->GoalUpdateTerm(), {});
}

void GoalManager::PostLine(const platform::LocalizedString& term,
                           const platform::LocalizedString& goalName) const {
    // Also stops the line when there is no survival data. The glow is started separately, so on
    // day 1 a finished goal can glow without a line.
    if (!_links.Survival || _links.Survival->CurrentDay < FIRST_ANNOUNCED_DAY) return;
    if (auto* events = QuelvarEventManager::Instance()) events->DisplayGoalsUpdate(term, goalName);
}

// No crew list or no captain counts as not alive, which silences the announcements that ask for
// it.
bool GoalManager::IsCaptainAlive() const {
    const auto* captain = _links.Crew ? _links.Crew->GetCaptain() : nullptr;
    return captain && captain->RuntimeData().IsAlive();
}

IGoalsGlow* GoalManager::Glow() const {
    return _links.Glow ? _links.Glow() : nullptr;
}

// The saved flag goes up only if there is a glow to show.
void GoalManager::StartGlowing() {
    auto* glow = Glow();
    if (!glow) return;
    glow->Show();
    _shouldGlow = true;
}

void GoalManager::RunGuarded(Goal& goal, std::string_view when) {
    // One goal's failure must not cost the others their night, nor the new game its autosave.
    try {
        goal.ExecuteStart();
    } catch (const std::exception& error) {
        platform::Log::Error("Goal {0} failed {1}: {2}", goal.Name(), when, error.what());
    }
}

// Runs the queued goals from the lowest priority to the highest. Their graphs can change the queue
// during the loop, which is why the order of the walk matters.
void GoalManager::EvaluteGoals() {
    _shouldShowUpdate = _links.ShouldShowUpdateInitial;
    const auto count = static_cast<int64_t>(_activeGoals.size());
    // From the end: a goal that finishes itself leaves the queue without
    // moving the lower indices still to come.
    for (int64_t index = count - 1; index >= 0; --index) {
        // A graph may take out more goals than its own. If the goal at index 2 of three also
        // removes the one at 1, the size drops to 1, index 1 is passed over and index 0 still
        // runs.
        if (index < static_cast<int64_t>(_goalQueue.size()))
            RunGuarded(*_goalQueue[static_cast<size_t>(index)], "in the night's evaluation");
    }
    // Takes the glow's real state after the night, so that the next save stores what the player
    // sees.
    if (auto* glow = Glow()) _shouldGlow = glow->Visible();
}

void GoalManager::CheckPersonalGoal() {
    // StartNewGame sets this pointer; while it is null nothing runs here.
    if (_personalGoal) RunGuarded(*_personalGoal, "at the start of the game");
}

// Puts the captain's personal goal in first, then the mission's reward goals and its additional
// goals. Without a mission the personal goal stays in place.
void GoalManager::StartNewGame() {
    _goalQueue.clear();
    auto* captain = _links.Crew ? _links.Crew->GetCaptain() : nullptr;
    Goal* personal = captain ? captain->StaticData().PersonalGoal() : nullptr;
    if (personal) {
        personal->SetOrder(_counter++);
        AddActiveGoal(*personal);
        _personalGoal = personal;
    }
    auto* mission = _links.Missions ? _links.Missions->CurrentMission() : nullptr;
    if (!mission) {
        platform::Log::Warning("No current mission: the new game starts without mission goals");
        return;
    }
    // Adds to the lists directly instead of through AddActiveGoal, so the opening goals bring no
    // update line or glow. Empty entries and goals already achieved are skipped.
    const auto start = [this](Goal* goal) {
        if (!goal || goal->IsAchieved()) return;
        goal->SetOrder(_counter++);
        _activeGoals.push_back(goal);
        AddGoalToQueue(*goal);
    };
    for (const auto& reward : mission->Goals())
        start(reward.RewardGoal);
    for (auto* goal : mission->AdditionalGoals())
        start(goal);
}

// The queue is not written, since it can be rebuilt from the active goals and their priorities.
std::string GoalManager::Serialize() const {
    return platform::json::ToJson(GoalManagerWrapper{Records(_activeGoals), Records(_achievedGoals),
                                                     Records(_failedGoals), _counter, _shouldGlow});
}

// The id may be unknown or belong to a saved object that is not a goal; both give null and are
// logged, and the rest of the save still loads.
Goal* GoalManager::ResolveSaved(const std::string& id) const {
    auto* goal = _links.Save ? dynamic_cast<Goal*>(_links.Save->FindReferenceObjectByID(id)) : nullptr;
    if (!goal) platform::Log::Error("The saved goal {0} is no known goal: it is left out", id);
    return goal;
}

void GoalManager::RestoreList(const std::vector<GoalOrderRecord>& saved, std::vector<Goal*>& list,
                              bool queue) {
    for (const auto& record : saved) {
        auto* goal = ResolveSaved(record.Goal);
        if (!goal) continue;
        // The saved order is put back as it was instead of being drawn from the counter.
        goal->SetOrder(record.Order);
        list.push_back(goal);
        if (queue) AddGoalToQueue(*goal);
    }
}

void GoalManager::Deserialize(const std::string& jsonData) {
    // Parsing comes before any clearing, so a record that makes it throw leaves the current goals
    // in place.
    const auto record = platform::json::FromJson<GoalManagerWrapper>(jsonData);
    _isLoadedFromSave = true;
    _activeGoals.clear();
    _achievedGoals.clear();
    _failedGoals.clear();
    _goalQueue.clear();
    // Continuing from the saved counter keeps new goals numbered after the restored ones.
    _counter = record.Counter;
    RestoreList(record.AchievedGoals, _achievedGoals, false);
    RestoreList(record.ActiveGoals, _activeGoals, true);
    RestoreList(record.FailedGoals, _failedGoals, false);
    // Saves below this version keep the current glow flag instead of taking one from the record.
    if (_links.Save && _links.Save->SaveVersion() >= SHOULD_GLOW_SAVE_VERSION) {
        _shouldGlow = record.ShouldGlow;
        if (_shouldGlow) StartGlowing();
    }
}

// Empties the three goal lists; the queue is cleared where it is refilled, in StartNewGame and
// Deserialize.
void GoalManager::ResetData() {
    _activeGoals.clear();
    _achievedGoals.clear();
    _failedGoals.clear();
}

} // namespace quelvar
