/*
 * Declares flow nodes that change goals, medals and ending statistics, and one value node that
 * tells whether a mission is going on. The goal nodes get their goal from one base, which keeps
 * the authored pointer private and hands it out through ReadGoal, so a subclass cannot skip the
 * null check. Inputs and outputs are numbered separately, which is why both can have an index 0.
 */
#pragma once

#include "graph/events/EventNode.h"
#include "outcomes/goals/GoalNode.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar {

class Goal;

// The goal nodes: "Goal" at input 1 over the authored goal.
class GoalChangeNode : public GoalNode {
public:
    static constexpr int32_t FLOW_INPUT_INDEX = 0;
    static constexpr int32_t GOAL_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The connected goal, else the authored one; none fails the node.
    Goal& ReadGoal(NodeCanvas& canvas);
    void CopyAuthoredFields(const Node& from) override;

private:
    // The node does not delete it. ReadGoal lets a connected value overwrite it.
    Goal* _goal = nullptr;
};

class AddGoalNode final : public GoalChangeNode {
public:
    static constexpr std::string_view ID = "EE_AddGoalNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

class FinishGoalNode final : public GoalChangeNode {
public:
    static constexpr std::string_view ID = "EE_FinishGoalNode";
    static constexpr int32_t ACHIEVED_INPUT_INDEX = 2;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    // True is also the default on loading, so an asset without the field marks the goal as
    // achieved unless the input says otherwise.
    bool _isAchieved = true;
};

// Asks for removal from the active goals and does not itself mark the goal achieved or failed.
class RemoveActiveGoalNode final : public GoalChangeNode {
public:
    static constexpr std::string_view ID = "EE_RemoveActiveGoalNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

// Changes the medal first, then hands the flow on.
class UnlockMedalNode final : public GoalChangeNode {
public:
    static constexpr std::string_view ID = "SE_UnlockMedalNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

// Has no Execute: it asks the mission manager anew at each pull and keeps nothing.
class IsMissionOngoingNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "QE_IsMissionOngoingNode";
    static constexpr int32_t OUTPUT_IS_ONGOING_INDEX = 0;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Adds a value to one of the lifetime ending lists, once.
class AddStatsNode final : public EventNode {
public:
    static constexpr std::string_view ID = "GE_AddStatsNode";
    static constexpr int32_t VALUE_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
    // Authored _key values are positions in this array, so reordering or inserting names would
    // send the values of existing nodes to other lists; new names belong at the end. Key 4 is
    // PellrikEndings.
    static constexpr std::array<std::string_view, 7> KEYS{
        "Planet1Endings", "Planet2Endings", "Planet3Endings", "SpaceEndings",
        "PellrikEndings", "TovinEndings",   "PipkinEndings"};

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    // Must be 0 to 6, which is checked when the node runs and not when it is loaded.
    int32_t _key = 0;
    std::string _value;
};

} // namespace quelvar
