#include "nodes/goals/GoalStateNodes.h"

#include "graph/authoring/NodeLayout.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

namespace {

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
