/*
 * Reads and changes the variable a node refers to. For a flow node, Execute first requires the
 * variable, then lets the derived node change it and only then continues, so the nodes that follow
 * run after the change.
 */
#include "graph/nodes/VariableNodes.h"

#include "graph/values/StrictCast.h"
#include "graph/variables/Variable.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

// Two's-complement wrap without signed overflow.
int32_t WrappingAdd(int32_t value, int32_t change) {
    // Unsigned addition wraps modulo 2^32, so 2147483647 + 1 becomes -2147483648. A change of -1
    // converts to 4294967295, and adding that takes one away.
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(change));
}

void AddToIntVariable(Variable& variable, int32_t change) {
    variable.SetValue(NodeValue(WrappingAdd(StrictCast<int32_t>(variable.GetValue()), change)));
}

} // namespace

void VariableNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_variable", _variable);
}

Variable& VariableNode::RequireVariable() const {
    if (!_variable) throw platform::EngineException(fmt::format("No variable is set on {0}", GetID()));
    return *_variable;
}

NodeValue GetVariableNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != DATA_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    return RequireVariable().GetValue();
}

void VariableFlowNode::Execute(NodeCanvas& canvas) {
    ChangeVariable(RequireVariable(), canvas);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

NodeValue VariableFlowNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != DATA_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    return RequireVariable().GetValue();
}

void SetVariableNode::ChangeVariable(Variable& variable, NodeCanvas& canvas) {
    // The value is read into _data before the variable is touched, so a pull that throws leaves
    // the variable as it was.
    GetInputValue(Input(DATA_INPUT_INDEX), _data, canvas);
    variable.SetValue(_data);
}

void IncrementIntVariableNode::ChangeVariable(Variable& variable, NodeCanvas&) {
    AddToIntVariable(variable, 1);
}

void DecrementIntVariableNode::ChangeVariable(Variable& variable, NodeCanvas&) {
    AddToIntVariable(variable, -1);
}

} // namespace quelvar
