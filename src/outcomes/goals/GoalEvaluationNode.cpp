/*
 * Turns a goal graph's two conditions into a verdict. It reports success or failure to the goal
 * manager first and then continues along the matching output; with neither condition true the flow
 * stops here.
 */
#include "outcomes/goals/GoalEvaluationNode.h"

#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"

#include <typeinfo>

namespace quelvar {

namespace {

// The node works only in a goal's graph; another kind of canvas throws instead of being marked.
Goal& AsGoal(NodeCanvas& canvas) {
    auto* goal = dynamic_cast<Goal*>(&canvas);
    if (!goal) throw InvalidCastException(ReadableTypeName(typeid(canvas)), ReadableTypeName(typeid(Goal)));
    return *goal;
}

} // namespace

void GoalEvaluationNode::Execute(NodeCanvas& canvas) {
    // Both are pulled before either is tested: the nodes behind both always run.
    _conditionSuccess = GetInputValue<bool>(Input(INPUT_GOAL_ACHIEVED_INDEX), canvas);
    _conditionFailure = GetInputValue<bool>(Input(INPUT_GOAL_FAILED_INDEX), canvas);
    // When both conditions are true, this branch alone runs.
    if (_conditionSuccess) {
        GoalManager::Get().MarkGoalAsAchieved(AsGoal(canvas));
        ContinueFlow(OUTPUT_REWARDS_INDEX, canvas);
    } else if (_conditionFailure) {
        GoalManager::Get().MarkGoalAsFailed(AsGoal(canvas));
        ContinueFlow(OUTPUT_CONSEQUENCES_INDEX, canvas);
    }
}

} // namespace quelvar
