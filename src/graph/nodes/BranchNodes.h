#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

// Takes one flow output at random, weighted by the authored weights, one
// weight per output.
class ChanceNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "GE_ChanceNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    std::vector<int32_t> _values{50, 50};
};

// Continues on "True" or "False" by input 1, the authored condition while it
// is unconnected; output 2 serves the condition.
class IfNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "GE_IfNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t TRUE_OUTPUT_INDEX = 0;
    static constexpr int32_t FALSE_OUTPUT_INDEX = 1;
    static constexpr int32_t RESULT_OUTPUT_INDEX = 2;
    static constexpr int32_t CONDITION_INPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    bool ReadCondition(NodeCanvas& canvas);

    bool _condition = false;
};

// Continues on "Out Empty" when the list on input 1 is none or has no
// elements, else on "Out Not Empty"; output 2 serves that test.
class ExecuteIfListEmpty final : public FlowNode {
public:
    static constexpr std::string_view ID = "GE_ExecuteIfListEmptyNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t EMPTY_OUTPUT_INDEX = 0;
    static constexpr int32_t NOT_EMPTY_OUTPUT_INDEX = 1;
    static constexpr int32_t IS_EMPTY_OUTPUT_INDEX = 2;
    static constexpr int32_t LIST_INPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    bool IsListEmpty(NodeCanvas& canvas);
};

// Ends the walk.
class EndFlowNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_EndFlowNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas&) override {}
};

// Closes the return evaluation of an expedition event, once per expedition:
// the crew member returns unless a status of theirs prevents it. The walk ends here.
class EndCharacterReturnEvaluationNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_EndCharacterReturnEvaluationNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

} // namespace quelvar
