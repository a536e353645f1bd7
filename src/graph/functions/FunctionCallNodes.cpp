/*
 * Runs a function graph as one step of the calling graph. The first node passes named arguments
 * in, runs the function and keeps the results in its own map, where GetValue finds them when other
 * nodes ask. The second only picks a function and runs it. Both continue the flow after the
 * function has returned, so an exception from it stops the flow at the node.
 */
#include "graph/functions/FunctionCallNodes.h"

#include "graph/functions/NodeFunction.h"
#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

constexpr int32_t FLOW_OUTPUT_INDEX = 0;
constexpr int32_t FUNCTION_INPUT_INDEX = 1;
// Port 0 on either side carries the flow, so arguments and results start at 1.
constexpr int32_t FIRST_DEFINITION_PORT = 1;

NodeFunction& Require(NodeFunction* function) {
    if (!function) throw platform::EngineException(ExecuteFunctionNode::NODE_FUNCTION_NOT_SET_MESSAGE);
    return *function;
}

} // namespace

void ExecuteFunctionNode::Execute(NodeCanvas& canvas) {
    NodeFunction& function = Require(_nodeFunction);
    const auto& inputs = Inputs();
    // Arguments are matched by port name, not by position, and all are set before the function
    // starts.
    for (size_t i = FIRST_DEFINITION_PORT; i < inputs.size(); ++i) {
        function.SetInputValue(inputs[i]->Name(), GetInputValue<NodeValue>(*inputs[i], canvas));
    }
    function.Execute(ParentCanvas());

    // Cleared only after the function returns, so a call that throws leaves the previous results
    // readable.
    _outputValues.clear();
    const auto& outputs = Outputs();
    for (size_t i = FIRST_DEFINITION_PORT; i < outputs.size(); ++i) {
        const auto& name = outputs[i]->Name();
        // emplace refuses a name already present, so two result ports with the same name raise an
        // error instead of sharing one value.
        if (!_outputValues.emplace(name, function.GetOutputValue(name)).second) {
            throw platform::EngineException(
                fmt::format("An item with the same key has already been added. Key: {0}", name));
        }
    }
    ContinueFlow(FLOW_OUTPUT_INDEX, canvas);
}

NodeValue ExecuteFunctionNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    // Index 0 is refused too, because the flow output has no value. Checking for negatives first
    // keeps the cast to size_t from turning -1 into a huge index.
    if (outputIndex < FIRST_DEFINITION_PORT || static_cast<size_t>(outputIndex) >= Outputs().size()) {
        throw NotExistingOutputException(GetID(), outputIndex);
    }
    const auto& name = Output(outputIndex).Name();
    const auto found = _outputValues.find(name);
    if (found == _outputValues.end()) {
        throw platform::EngineException(
            fmt::format("Result {0} of {1} has no value: the node has not run yet", name, GetID()));
    }
    return found->second;
}

void ExecuteFunctionNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("function", _nodeFunction);
}

void ExecuteFunctionOnlyNode::Execute(NodeCanvas& canvas) {
    // The authored field is also the target of the read, so it must be filled before Require
    // checks it for null.
    GetInputValue(Input(FUNCTION_INPUT_INDEX), _nodeFunction, canvas);
    Require(_nodeFunction).Execute(ParentCanvas());
    ContinueFlow(FLOW_OUTPUT_INDEX, canvas);
}

void ExecuteFunctionOnlyNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("function", _nodeFunction);
}

} // namespace quelvar
