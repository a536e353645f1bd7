// Create, Duplicate and the authoring checks of the sub-graph nodes: a call
// node's ports and the value nodes' definitions must match the function.
#include "graph/authoring/NodeLayout.h"
#include "graph/functions/FunctionCallNodes.h"
#include "graph/functions/FunctionValueNodes.h"
#include "graph/functions/NodeFunction.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

using namespace ports;

// Only the fixed flow ports are listed. Argument and result ports depend on the chosen function
// and follow from index 1.
const NodeLayout EXECUTE_FUNCTION_LAYOUT{
    "Execute Function Node", 300, 200, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
// Here the function itself is a port, placed second among the inputs because the node's Execute
// reads it at index 1.
const NodeLayout EXECUTE_FUNCTION_ONLY_LAYOUT{
    "Execute Function Node",
    300,
    200,
    {MultiIn("In", "Flow"), In("Function", "NodeFunction"), Out("Out", "Flow")}};
// No ports are listed, not even flow ones: unlike the set node below, this node takes no part in
// the flow.
const NodeLayout GET_INPUT_VALUE_LAYOUT{"Get Input Value", 300, 250, {}};
const NodeLayout SET_OUTPUT_VALUE_LAYOUT{
    "Set Output Value", 300, 250, {MultiIn("In", "Flow"), Out("Out", "Flow")}};

enum class Side { Input, Output };

std::string_view SideName(Side side) {
    return side == Side::Input ? "input" : "output";
}

// One message for a definition that does not match the function's, none when it does.
void CheckDefinition(Node& node, const NodeFunction& function, Side side,
                     const NodeFunctionConnectionDefinition& definition) {
    // Passed to the check to receive the type the function declares; it is used only in the
    // message about differing types.
    std::string functionType;
    const auto state = side == Side::Input
                           ? function.CheckIsInputDefinitionMatched(definition, functionType)
                           : function.CheckIsOutputDefinitionMatched(definition, functionType);
    // A missing name and a wrong type are both errors, but worded apart so the author knows
    // whether to fix the port's name or its type.
    if (state == EConnectionDefinitionMatchState::NOT_FOUND) {
        node.LogMessage(fmt::format("Function {0} has no {1} {2}", function.FunctionName(), SideName(side),
                                    definition.ConnectionName),
                        EMessageType::ERROR);
    } else if (state == EConnectionDefinitionMatchState::DIFFERENT_TYPE) {
        node.LogMessage(fmt::format("Function {0} has the {1} {2} of type {3}, not {4}",
                                    function.FunctionName(), SideName(side), definition.ConnectionName,
                                    functionType, definition.ConnectionTypeId),
                        EMessageType::ERROR);
    }
}

// The call node's ports from 1 on stand for the function's definitions.
template <typename Knob>
void CheckCallPorts(Node& node, const NodeFunction& function, Side side, const GraphList<Knob*>& knobs,
                    const std::vector<NodeFunctionConnectionDefinition>& definitions) {
    // First direction, from ports to definitions; index 0 is the flow port and has no definition.
    // If the function has inputs A and B of the right types and the node has In, A and C, then C
    // is reported here as an error.
    for (size_t i = 1; i < knobs.size(); ++i) {
        CheckDefinition(node, function, side, {knobs[i]->Name(), knobs[i]->TypeID(), {}});
    }
    // Second direction, from definitions to ports, by name only since types were compared above.
    // In the same example B has no port, which is just a warning.
    for (const auto& definition : definitions) {
        bool hasPort = false;
        // Stops at the first port of that name; starting from 1 keeps a definition that shares the
        // flow port's name from matching it.
        for (size_t i = 1; i < knobs.size() && !hasPort; ++i) {
            hasPort = knobs[i]->Name() == definition.ConnectionName;
        }
        if (!hasPort) {
            node.LogMessage(fmt::format("Function {0} {1} {2} has no port on this node",
                                        function.FunctionName(), SideName(side), definition.ConnectionName),
                            EMessageType::WARNING);
        }
    }
}

// Inside a function the definition must be the function's; anywhere else the node cannot run.
void CheckValueNode(Node& node, Side side, const NodeFunctionConnectionDefinition& definition) {
    // The canvas holding the node tells which function it belongs to, so the node stores no
    // function of its own. The cast gives null for any other kind of canvas, and also when there
    // is no canvas.
    const auto* function = dynamic_cast<const NodeFunction*>(node.ParentCanvas());
    if (!function) {
        node.LogMessage(fmt::format("{0} works only on a function canvas", node.GetID()),
                        EMessageType::ERROR);
        // Without a function there is nothing to compare the definition with.
        return;
    }
    CheckDefinition(node, *function, side, definition);
}

} // namespace

const NodeLayout* ExecuteFunctionNode::Layout() const {
    return &EXECUTE_FUNCTION_LAYOUT;
}

void ExecuteFunctionNode::CopyAuthoredFields(const Node& from) {
    // The static_cast relies on the caller passing a node of this same class. Only the reference
    // is copied, so both nodes call the same function, and results of earlier calls stay behind.
    _nodeFunction = static_cast<const ExecuteFunctionNode&>(from)._nodeFunction;
}

void ExecuteFunctionNode::OnNodeValidate() {
    EventNode::OnNodeValidate();
    if (!_nodeFunction) {
        LogMessage(NODE_FUNCTION_NOT_SET_MESSAGE, EMessageType::ERROR);
        // The port checks below dereference the function, so validation ends here when none is
        // set.
        return;
    }
    // Inputs and outputs are checked separately, so the same name may appear once on each side
    // without a clash.
    CheckCallPorts(*this, *_nodeFunction, Side::Input, Inputs(), _nodeFunction->Inputs());
    CheckCallPorts(*this, *_nodeFunction, Side::Output, Outputs(), _nodeFunction->Outputs());
}

const NodeLayout* ExecuteFunctionOnlyNode::Layout() const {
    return &EXECUTE_FUNCTION_ONLY_LAYOUT;
}

void ExecuteFunctionOnlyNode::CopyAuthoredFields(const Node& from) {
    _nodeFunction = static_cast<const ExecuteFunctionOnlyNode&>(from)._nodeFunction;
}

const NodeLayout* GetInputValueNode::Layout() const {
    return &GET_INPUT_VALUE_LAYOUT;
}

void GetInputValueNode::CopyAuthoredFields(const Node& from) {
    const auto& definition = static_cast<const GetInputValueNode&>(from)._inputDefinition;
    // Just the name and the type id are taken over; the third member starts empty in the copy. The
    // value nodes share this rule, so a new authored member of the definition has to be added in
    // both.
    _inputDefinition = {definition.ConnectionName, definition.ConnectionTypeId, {}};
}

void GetInputValueNode::OnNodeValidate() {
    EventNode::OnNodeValidate();
    // Checked against the function's inputs, because inside the function this node reads what the
    // caller passed in.
    CheckValueNode(*this, Side::Input, _inputDefinition);
}

const NodeLayout* SetOutputValueNode::Layout() const {
    return &SET_OUTPUT_VALUE_LAYOUT;
}

void SetOutputValueNode::CopyAuthoredFields(const Node& from) {
    const auto& definition = static_cast<const SetOutputValueNode&>(from)._outputDefinition;
    _outputDefinition = {definition.ConnectionName, definition.ConnectionTypeId, {}};
}

void SetOutputValueNode::OnNodeValidate() {
    EventNode::OnNodeValidate();
    // Checked against the function's outputs, the names under which a call node later collects its
    // results.
    CheckValueNode(*this, Side::Output, _outputDefinition);
}

} // namespace quelvar
