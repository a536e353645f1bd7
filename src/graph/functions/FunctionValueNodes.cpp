/*
 * Graph nodes through which the body of a function reads its arguments and stores its results.
 * Both look up the function on every use, from the canvas that holds the node, and address a value
 * by the connection name read in LoadFields. The values themselves live in the function, so what
 * one node stores is what the caller later reads there.
 */
#include "graph/functions/FunctionValueNodes.h"

#include "graph/functions/NodeFunction.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

namespace {

constexpr int32_t FLOW_OUTPUT_INDEX = 0;
constexpr int32_t VALUE_INPUT_INDEX = 1;

// Goes by the canvas the node sits on, not by the canvas passed to GetValue or Execute; on any
// canvas that is not a NodeFunction it throws.
NodeFunction& FunctionRunning(const Node& node) {
    auto* function = dynamic_cast<NodeFunction*>(node.ParentCanvas());
    if (!function) {
        throw platform::EngineException(
            "Variable nodeFunction is null. Is this node somehow not added to Node Function type of canvas?");
    }
    return *function;
}

} // namespace

NodeValue GetInputValueNode::GetValue(int32_t, NodeCanvas&) {
    return FunctionRunning(*this).GetInputValue(_inputDefinition.ConnectionName);
}

void GetInputValueNode::LoadFields(platform::AssetReader& reader) {
    _inputDefinition = NodeFunctionConnectionDefinition::Read(*reader.Nested("inputDefinition"));
}

void SetOutputValueNode::Execute(NodeCanvas& canvas) {
    NodeFunction& function = FunctionRunning(*this);
    function.SetOutputValue(_outputDefinition.ConnectionName,
                            GetInputValue<NodeValue>(Input(VALUE_INPUT_INDEX), canvas));
    // The result is already stored here, so it stays set even if the check or a later node throws.
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(FLOW_OUTPUT_INDEX, canvas);
}

void SetOutputValueNode::LoadFields(platform::AssetReader& reader) {
    _outputDefinition = NodeFunctionConnectionDefinition::Read(*reader.Nested("outputDefinition"));
}

} // namespace quelvar
