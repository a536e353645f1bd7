/*
 * Gives each of these nodes a fixed title and starting set of ports. Every Layout builds one
 * static NodeLayout on its first call and returns the address of that same object from then on, so
 * all nodes of a class share it. It reads no field of the node, so what an author sets on one node
 * cannot show up here. A port is given as a name and a type name, both plain text that the
 * compiler does not check.
 */
#include "graph/authoring/NodeLayout.h"
#include "graph/nodes/ArithmeticNodes.h"
#include "graph/nodes/BranchNodes.h"
#include "graph/nodes/ConditionResultNode.h"
#include "graph/nodes/ListNodes.h"
#include "graph/nodes/RandomValueNodes.h"
#include "graph/nodes/ReferenceNodes.h"
#include "graph/nodes/SwitchNodes.h"
#include "graph/nodes/TextNodes.h"
#include "graph/nodes/UtilityNodes.h"

namespace quelvar {

using namespace ports;

const NodeLayout* AddNode::Layout() const {
    // Initialisation of a local static runs once even when threads make the first call together,
    // and the object lasts until the program ends, so callers must not delete it.
    static const NodeLayout layout{
        "Add", 150, 80, {In("Value 1", "Int"), In("Value 2", "Int"), Out("Result", "Int")}};
    return &layout;
}

const NodeLayout* ChanceNode::Layout() const {
    // Two flow outputs match the two starting weights in ChanceNode, 50 and 50, which hold one
    // weight per output; a change to the number here needs the same change there.
    static const NodeLayout layout{
        "Chance", 200, 100, {MultiIn("In", "Flow"), Out("A", "Flow"), Out("B", "Flow")}};
    return &layout;
}

const NodeLayout* ChangeSignNode::Layout() const {
    // The input's name ends with a space, so a comparison with "Value" does not match it.
    static const NodeLayout layout{"Change Sign", 150, 80, {In("Value ", "Int"), Out("Result", "Int")}};
    return &layout;
}

const NodeLayout* CommentNode::Layout() const {
    // The empty list leaves the node without flow or data ports.
    static const NodeLayout layout{"Comment", 150, 100, {}};
    return &layout;
}

const NodeLayout* DebugLogNode::Layout() const {
    static const NodeLayout layout{
        "Debug Log",
        200,
        100,
        {MultiIn("In", "Flow"), In("Text", "String"), In("Param 0", "Object"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* DivideNode::Layout() const {
    // Unlike Add, Subtract and Multiply, the result type differs from the Int inputs, since a
    // quotient such as 1 / 2 has no exact int.
    static const NodeLayout layout{
        "Divide", 150, 80, {In("Value 1", "Int"), In("Value 2", "Int"), Out("Result", "Float")}};
    return &layout;
}

const NodeLayout* EndCharacterReturnEvaluationNode::Layout() const {
    // No flow output is listed because the walk ends at this node.
    static const NodeLayout layout{"End Character Return Evaluation", 200, 100, {MultiIn("In", "Flow")}};
    return &layout;
}

const NodeLayout* EndFlowNode::Layout() const {
    static const NodeLayout layout{"End Flow", 200, 100, {MultiIn("In", "Flow")}};
    return &layout;
}

const NodeLayout* GetFunctionNode::Layout() const {
    static const NodeLayout layout{"Get Function Node", 200, 120, {Out("Function", "NodeFunction")}};
    return &layout;
}

const NodeLayout* GetRandomRoundedValueNode::Layout() const {
    // The result is typed Float even though the title speaks of rounding; Get Random Value is the
    // one with Int ports.
    static const NodeLayout layout{
        "Get Random Rounded Value",
        250,
        200,
        {In("Min", "Float"), In("Max", "Float"), In("Floor", "Bool"), Out("Random", "Float")}};
    return &layout;
}

const NodeLayout* GetRandomTextNode::Layout() const {
    static const NodeLayout layout{
        "Get Random Text",
        200,
        100,
        {In("Term 1", "LocalizedString"), In("Term 2", "LocalizedString"), Out("Result", "LocalizedString")}};
    return &layout;
}

const NodeLayout* GetRandomValueNode::Layout() const {
    static const NodeLayout layout{
        "Get Random Value", 150, 80, {In("Min", "Int"), In("Max", "Int"), Out("Random", "Int")}};
    return &layout;
}

const NodeLayout* GetTextNode::Layout() const {
    static const NodeLayout layout{"Get Text", 200, 100, {Out("Out", "LocalizedString")}};
    return &layout;
}

const NodeLayout* IsListEmptyNode::Layout() const {
    static const NodeLayout layout{"Is List Empty", 150, 70, {In("List", "CNE_List"), Out("Result", "Bool")}};
    return &layout;
}

const NodeLayout* MultiplyNode::Layout() const {
    static const NodeLayout layout{
        "Multiply", 150, 80, {In("Value 1", "Int"), In("Value 2", "Int"), Out("Result", "Int")}};
    return &layout;
}

const NodeLayout* PauseEditorExecutionNode::Layout() const {
    static const NodeLayout layout{
        "Pause Editor Execution", 200, 100, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* SetConditionResultNode::Layout() const {
    // Inputs count from 0 in the order listed, so "Result" is input 1, which is the
    // RESULT_INPUT_INDEX that Execute reads.
    static const NodeLayout layout{
        "Set Condition Result", 200, 100, {MultiIn("In", "Flow"), In("Result", "Bool")}};
    return &layout;
}

const NodeLayout* SubtractNode::Layout() const {
    static const NodeLayout layout{
        "Subtract", 150, 80, {In("Value 1", "Int"), In("Value 2", "Int"), Out("Result", "Int")}};
    return &layout;
}

const NodeLayout* SwitchNodeLegacy::Layout() const {
    // The title is "Switch", without the "Legacy" of the class name.
    static const NodeLayout layout{"Switch",
                                   200,
                                   150,
                                   {MultiIn("In", "Flow"), In("Value", "Int"), Out("Element 1", "Flow"),
                                    Out("Default", "Flow"), Out("Result", "Int")}};
    return &layout;
}

const NodeLayout* SwitchVarNode::Layout() const {
    // The ports equal those of SwitchNodeLegacy, but each class has its own static object, so an
    // edit to one leaves the other as it was.
    static const NodeLayout layout{"Switch Var",
                                   200,
                                   150,
                                   {MultiIn("In", "Flow"), In("Value", "Int"), Out("Element 1", "Flow"),
                                    Out("Default", "Flow"), Out("Result", "Int")}};
    return &layout;
}

} // namespace quelvar
