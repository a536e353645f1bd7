/*
 * Runs the nodes that change goals, unlock medals, report on the mission and record ending
 * statistics. Execute settles the inputs before it calls a manager and continues the flow last, so
 * an exception on the way stops the flow at that node. The goal nodes share ReadGoal, which throws
 * when there is no goal. A missing mission manager is an error too, while a missing statistics
 * journal costs just the record.
 */
#include "nodes/endgame/OutcomeNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

MissionManager& Missions(std::string_view nodeId) {
    auto* missions = MissionManager::Instance();
    if (!missions) throw MissingValueException(nodeId, "a mission manager in the scene");
    return *missions;
}

} // namespace

void GoalChangeNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_goal", _goal);
}

// The pull writes into _goal itself, so a goal from the connected input replaces the authored one
// in this node. The null test therefore covers both sources.
Goal& GoalChangeNode::ReadGoal(NodeCanvas& canvas) {
    GetInputValue(Input(GOAL_INPUT_INDEX), _goal, canvas);
    if (!_goal) throw MissingValueException(GetID(), "a goal");
    return *_goal;
}

void GoalChangeNode::CopyAuthoredFields(const Node& from) {
    _goal = static_cast<const GoalChangeNode&>(from)._goal;
}

void AddGoalNode::Execute(NodeCanvas& canvas) {
    // The outputs are checked before the goal manager is touched, so a check that throws leaves
    // the goals as they were.
    CheckAreAllFlowOutputsConnected();
    GoalManager::Get().AddActiveGoal(ReadGoal(canvas));
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void FinishGoalNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    // Read before the result input, so a missing goal throws before that input is pulled.
    auto& goal = ReadGoal(canvas);
    GetInputValue(Input(ACHIEVED_INPUT_INDEX), _isAchieved, canvas);
    auto& goals = GoalManager::Get();
    if (_isAchieved)
        goals.MarkGoalAsAchieved(goal);
    else
        goals.MarkGoalAsFailed(goal);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void FinishGoalNode::LoadFields(platform::AssetReader& reader) {
    GoalChangeNode::LoadFields(reader);
    _isAchieved = reader.Optional<bool>("_isAchieved", true);
}

void FinishGoalNode::CopyAuthoredFields(const Node& from) {
    GoalChangeNode::CopyAuthoredFields(from);
    _isAchieved = static_cast<const FinishGoalNode&>(from)._isAchieved;
}

void RemoveActiveGoalNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    GoalManager::Get().RemoveActiveGoal(ReadGoal(canvas));
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void UnlockMedalNode::Execute(NodeCanvas& canvas) {
    auto& goal = ReadGoal(canvas);
    Missions(GetID()).UnlockMedal(goal);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

NodeValue IsMissionOngoingNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    // A wrong index is reported as such even when the scene has no mission manager.
    if (outputIndex != OUTPUT_IS_ONGOING_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return Missions(GetID()).IsMissionOngoing();
}

void AddStatsNode::Execute(NodeCanvas& canvas) {
    // Key 3 files the value under SpaceEndings; key 7 is past the seven names and throws with the
    // range 0 to 6. The value is pulled before that check, so the nodes behind it have run by
    // then.
    GetInputValue(Input(VALUE_INPUT_INDEX), _value, canvas);
    // The key is an authored index; out of range it would read past the table.
    if (_key < 0 || static_cast<size_t>(_key) >= KEYS.size())
        throw platform::EngineException(
            fmt::format("{0}: statistics key {1} is not 0 to {2}", GetID(), _key, KEYS.size() - 1));
    if (auto* stats = StatsManager::Instance())
        stats->AddGlobalDataToList(KEYS[static_cast<size_t>(_key)], _value);
    else
        platform::Log::Warning("{0}: there is no statistics journal in the scene; {1} is not recorded",
                               GetID(), KEYS[static_cast<size_t>(_key)]);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void AddStatsNode::LoadFields(platform::AssetReader& reader) {
    _key = reader.Optional<int32_t>("_key");
    _value = reader.Optional<std::string>("_value");
    // The editor's choice list of the keys.
    reader.Field("_options");
    // Neither choice field is kept: _key alone picks the list when the node runs.
    reader.Field("_optionsIndex");
}

void AddStatsNode::CopyAuthoredFields(const Node& from) {
    const auto& node = static_cast<const AddStatsNode&>(from);
    _key = node._key;
    _value = node._value;
}

} // namespace quelvar
