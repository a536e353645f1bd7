#pragma once

#include "graph/events/EventNodeKinds.h"

#include <string_view>

namespace quelvar {

// A node where a graph is entered: it fails before anything runs when a flow
// output is open, then continues on its output 0.
class EntryNode : public FlowNode {
public:
    bool IsSingularNode() const override { return true; }
    void Execute(NodeCanvas& canvas) override;
};

class OnPrepareNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnPrepareNode";

    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class OnActionNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnActionNode";

    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class OnReportNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnReportNode";

    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class OnExpeditionStartNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnExpeditionStartNode";

    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

class OnEvaluateCharacterReturnNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_OnEvaluateCharacterReturnNode";

    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

// The entry of a condition event's graph.
class ConditionEvaluationNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "EE_ConditionEvaluationNode";

    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

// The entry of an expedition's end graph: continues on "Character Returned"
// or "Character Lost" as the return evaluation decided. Outside an
// expedition event it does nothing; before the evaluation it fails.
class OnExpeditionEndNode final : public FlowNode {
public:
    bool IsSingularNode() const override { return true; }
    static constexpr std::string_view ID = "EE_OnExpeditionEndNode";

    const NodeLayout* Layout() const override;
    static constexpr int32_t CHARACTER_RETURNED_OUTPUT_INDEX = 0;
    static constexpr int32_t CHARACTER_LOST_OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
};

// The entry of a status event's graph: continues on "On Expedition" when the
// event's status character is away on an expedition, else on "Normal".
class OnStatusNode final : public FlowNode {
public:
    bool IsSingularNode() const override { return true; }
    static constexpr std::string_view ID = "EE_OnStatusNode";

    const NodeLayout* Layout() const override;
    static constexpr int32_t ON_EXPEDITION_OUTPUT_INDEX = 0;
    static constexpr int32_t NORMAL_OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
};

// The entry of sub-graph, goal and ending graphs.
class StartNode final : public EntryNode {
public:
    // Goal and ending graphs are entered here too; nothing limits its number.
    bool IsSingularNode() const override { return false; }
    static constexpr std::string_view ID = "GE_StartNode";

    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }
};

} // namespace quelvar
