#pragma once

#include "outcomes/goals/GoalNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// The verdict of a goal graph: achieved wins over failed; neither leaves the
// goal active for the next night.
class GoalEvaluationNode final : public GoalNode {
public:
    static constexpr std::string_view ID = "GE_GoalEvaluationNode";
    static constexpr int32_t INPUT_FLOW_INDEX = 0;
    static constexpr int32_t INPUT_GOAL_ACHIEVED_INDEX = 1;
    static constexpr int32_t INPUT_GOAL_FAILED_INDEX = 2;
    static constexpr int32_t OUTPUT_REWARDS_INDEX = 0;
    static constexpr int32_t OUTPUT_CONSEQUENCES_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;

private:
    bool _conditionSuccess = false;
    bool _conditionFailure = false;
};

} // namespace quelvar
