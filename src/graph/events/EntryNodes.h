#pragma once

#include "graph/events/EventNodeKinds.h"

#include <string_view>

namespace quelvar {

// A node where a graph is entered: it fails before anything runs when a flow
// output is open, then continues on its output 0.
class EntryNode : public FlowNode {
public:
    void Execute(NodeCanvas& canvas) override;
};

class OnPrepareNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnPrepareNode";
    std::string_view GetID() const override { return ID; }
};

class OnActionNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnActionNode";
    std::string_view GetID() const override { return ID; }
};

class OnReportNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnReportNode";
    std::string_view GetID() const override { return ID; }
};

class OnExpeditionStartNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnExpeditionStartNode";
    std::string_view GetID() const override { return ID; }
};

class OnEvaluateCharacterReturnNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnEvaluateCharacterReturnNode";
    std::string_view GetID() const override { return ID; }
};

// The entry of a condition event's graph.
class ConditionEvaluationNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_ConditionEvaluationNode";
    std::string_view GetID() const override { return ID; }
};

// The entry of an expedition's end graph: continues on "Character Returned"
// or "Character Lost" as the return evaluation decided. Outside an
// expedition event it does nothing; before the evaluation it fails.
class OnExpeditionEndNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_OnExpeditionEndNode";
    static constexpr int32_t CHARACTER_RETURNED_OUTPUT_INDEX = 0;
    static constexpr int32_t CHARACTER_LOST_OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
};

// The entry of a status event's graph: continues on "On Expedition" when the
// event's status character is away on an expedition, else on "Normal".
class OnStatusNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_OnStatusNode";
    static constexpr int32_t ON_EXPEDITION_OUTPUT_INDEX = 0;
    static constexpr int32_t NORMAL_OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
};

// The entry of sub-graph, goal and ending graphs.
class StartNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "GE_StartNode";
    std::string_view GetID() const override { return ID; }
};

} // namespace quelvar
