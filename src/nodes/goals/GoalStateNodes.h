/*
 * Value nodes that turn the state of a goal or of the game into Bool outputs. The goal base fixes
 * the whole pull in GetValue and leaves its subclasses one question to answer, IsIn, along with
 * their ID and layout. Answers are not cached; just the goal pointer stays between pulls, and a
 * connected input can overwrite it.
 */
#pragma once

#include "outcomes/goals/GoalNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Goal;
class GoalManager;

// Whether the goal of the "Goal" input, or the one set on the node, is in one
// of the goal manager's lists. An unset goal is in none.
class GoalStateNode : public GoalNode {
public:
    static constexpr std::string_view GOAL_INTPUT_NAME = "Goal";
    // Input 0, as these nodes have no flow input in front of it; the goal-changing nodes have
    // their goal at 1.
    static constexpr int32_t GOAL_INPUT_INDEX = 0;
    static constexpr int32_t OUTPUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;
    // Final, so a subclass cannot bypass the output check or the null test.
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    void CopyAuthoredFields(const Node& from) override;
    // GetValue calls this only with a goal that is set, so implementations need no null case.
    virtual bool IsIn(const GoalManager& goals, const Goal& goal) const = 0;

private:
    // May stay null: GetValue then answers false, where the goal-changing nodes throw.
    Goal* _goal = nullptr;
};

class IsGoalAchievedNode final : public GoalStateNode {
public:
    static constexpr std::string_view ID = "GE_IsGoalAchievedNode";
    static constexpr std::string_view IS_ACHIEVED_OUTPUT_NAME = "Is Achieved";
    // Has to equal OUTPUT_INDEX, the one index the base's GetValue accepts.
    static constexpr int32_t IS_ACHIEVED_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    bool IsIn(const GoalManager& goals, const Goal& goal) const override;
};

class IsGoalActiveNode final : public GoalStateNode {
public:
    static constexpr std::string_view ID = "GE_IsGoalActiveNode";
    static constexpr std::string_view IS_ACTIVE_OUTPUT_NAME = "Is Active";
    static constexpr int32_t IS_ACTIVE_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    bool IsIn(const GoalManager& goals, const Goal& goal) const override;
};

class IsGoalFailedNode final : public GoalStateNode {
public:
    static constexpr std::string_view ID = "GE_IsGoalFailedNode";
    static constexpr std::string_view IS_FAILED_OUTPUT_NAME = "Is Failed";
    static constexpr int32_t IS_FAILED_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    bool IsIn(const GoalManager& goals, const Goal& goal) const override;
};

// Whether the run ends, and whether it is won, as the end-game record says at the pull.
class IsGameFinishedNode final : public GoalNode {
public:
    static constexpr std::string_view ID = "GE_IsGameFinishedNode";
    static constexpr int32_t IS_FINISHED_OUTPUT_INDEX = 0;
    // Answered independently of output 0: GetValue returns IsGameWon without asking whether the
    // game should end.
    static constexpr int32_t IS_WON_OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

} // namespace quelvar
