#pragma once

#include "graph/events/EventNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Variable;

// A node that works on the variable it names; global and local variables alike.
class VariableNode : public EventNode {
public:
    Variable* GetVariable() const { return _variable; }
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The named variable; a node without one fails inside itself.
    Variable& RequireVariable() const;
    // A copy names the same variable.
    void CopyAuthoredFields(const Node& from) override {
        _variable = static_cast<const VariableNode&>(from)._variable;
    }

private:
    Variable* _variable = nullptr;
};

// Serves the variable's current value on output 0, read anew on every pull.
class GetVariableNode final : public VariableNode {
public:
    static constexpr std::string_view ID = "EE_GetVariableNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t DATA_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// A flow node that changes its variable, then continues on "Out" (which it
// does not check first). Output 1 serves the variable's value at the moment
// of the pull.
class VariableFlowNode : public VariableNode {
public:
    static constexpr int32_t INPUT_IN_INDEX = 0;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
    static constexpr int32_t DATA_OUTPUT_INDEX = 1;
    static constexpr const char* DATA_OUTPUT_NAME = "Data output";

    void Execute(NodeCanvas& canvas) final;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    virtual void ChangeVariable(Variable& variable, NodeCanvas& canvas) = 0;
};

// Writes input 1 into the variable, strictly typed. An unconnected input
// writes the node's last read value, which starts as none.
class SetVariableNode final : public VariableFlowNode {
public:
    static constexpr std::string_view ID = "EE_SetVariableNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t DATA_INPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }

protected:
    void ChangeVariable(Variable& variable, NodeCanvas& canvas) override;

private:
    NodeValue _data;
};

// Adds 1 to an int variable, wrapping at the 32-bit limits.
class IncrementIntVariableNode final : public VariableFlowNode {
public:
    static constexpr std::string_view ID = "EE_IncrementIntVariableNode";
    const NodeLayout* Layout() const override;

    std::string_view GetID() const override { return ID; }

protected:
    void ChangeVariable(Variable& variable, NodeCanvas& canvas) override;
};

// Subtracts 1 from an int variable, wrapping at the 32-bit limits.
class DecrementIntVariableNode final : public VariableFlowNode {
public:
    static constexpr std::string_view ID = "EE_DecrementIntVariableNode";
    const NodeLayout* Layout() const override;

    std::string_view GetID() const override { return ID; }

protected:
    void ChangeVariable(Variable& variable, NodeCanvas& canvas) override;
};

} // namespace quelvar
