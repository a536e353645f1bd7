/*
 * Answers yes-or-no questions about goals and the end of the game at the moment a value is pulled.
 * GoalStateNode::GetValue checks the output, settles the goal and passes it to the subclass's
 * IsIn, which puts one question to the goal manager. IsGameFinishedNode has no goal input and
 * reads the end-game data instead. An unset goal gives false, while missing end-game data is an
 * error.
 */
#include "nodes/goals/GoalStateNodes.h"

#include "graph/authoring/NodeLayout.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameManager.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

namespace {

// Gives the three goal state nodes the same ports, so they differ in title and output name alone.
// Each Layout keeps the returned value in a static, which keeps the pointer it hands out valid.
NodeLayout StateLayout(std::string_view title, std::string_view output) {
    return {title,
            200,
            100,
            {ports::MultiIn(GoalStateNode::GOAL_INTPUT_NAME, "CNE_Goal"), ports::Out(output, "Bool")}};
}

} // namespace

void GoalStateNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_goal", _goal);
}

void GoalStateNode::CopyAuthoredFields(const Node& from) {
    _goal = static_cast<const GoalStateNode&>(from)._goal;
}

NodeValue GoalStateNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // A connected multi-input has no single source and fails the pull.
    GetInputValue(Input(GOAL_INPUT_INDEX), _goal, canvas);
    const GoalManager& goals = GoalManager::Get();
    // The null test must come first: it keeps an unset goal from being dereferenced and makes the
    // answer false.
    return _goal != nullptr && IsIn(goals, *_goal);
}

bool IsGoalAchievedNode::IsIn(const GoalManager& goals, const Goal& goal) const {
    return goals.IsGoalAchieved(goal);
}

bool IsGoalActiveNode::IsIn(const GoalManager& goals, const Goal& goal) const {
    return goals.IsGoalActive(goal);
}

bool IsGoalFailedNode::IsIn(const GoalManager& goals, const Goal& goal) const {
    return goals.IsGoalFailed(goal);
}

NodeValue IsGameFinishedNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    // Output 0 gives ShouldEndGame and output 1 gives IsGameWon; index 2 throws before the manager
    // is looked up.
    if (outputIndex != IS_FINISHED_OUTPUT_INDEX && outputIndex != IS_WON_OUTPUT_INDEX)
        throw NotExistingOutputException(GetID(), outputIndex);
    auto* manager = EndGameManager::Get();
    // No manager and a manager without data both leave this null and end in the same exception.
    auto* data = manager ? manager->GetEndGameData() : nullptr;
    if (!data) throw MissingValueException(GetID(), "the scene's EndGameManager with its end-game data");
    return outputIndex == IS_FINISHED_OUTPUT_INDEX ? data->ShouldEndGame() : data->IsGameWon();
}

const NodeLayout* IsGameFinishedNode::Layout() const {
    static const NodeLayout layout{
        "Is Game Finished", 200, 100, {ports::Out("Is Finished", "Bool"), ports::Out("Is Won", "Bool")}};
    return &layout;
}

const NodeLayout* IsGoalAchievedNode::Layout() const {
    static const NodeLayout layout = StateLayout("Is Goal Achieved", IS_ACHIEVED_OUTPUT_NAME);
    return &layout;
}

const NodeLayout* IsGoalActiveNode::Layout() const {
    static const NodeLayout layout = StateLayout("Is Goal Active", IS_ACTIVE_OUTPUT_NAME);
    return &layout;
}

const NodeLayout* IsGoalFailedNode::Layout() const {
    static const NodeLayout layout = StateLayout("Is Goal Failed", IS_FAILED_OUTPUT_NAME);
    return &layout;
}

} // namespace quelvar
