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

// The entry of sub-graph, goal and ending graphs.
class StartNode final : public EntryNode {
public:
    static constexpr std::string_view ID = "GE_StartNode";
    std::string_view GetID() const override { return ID; }
};

} // namespace quelvar
