/*
 * Supplies titles and starting ports for list, logic, loop, cast, comparison, branch, event and
 * variable nodes. Families with the same ports share a helper that builds the layout from a title,
 * and the other nodes spell theirs out. Either way each Layout keeps the result in its own local
 * static and returns its address, so a helper runs once per class that uses it. These are the
 * ports of a new node; some kinds gain more as the author works on them.
 */
#include "graph/authoring/NodeLayout.h"
#include "graph/nodes/BranchNodes.h"
#include "graph/nodes/CastNodes.h"
#include "graph/nodes/ComparisonNodes.h"
#include "graph/nodes/ListNodes.h"
#include "graph/nodes/LogicNodes.h"
#include "graph/nodes/LoopNodes.h"
#include "graph/nodes/ReferenceNodes.h"
#include "graph/nodes/VariableNodes.h"

namespace quelvar {

namespace {

using namespace ports;

// One constant for the list type name keeps the spelling equal on every list port in this file.
constexpr std::string_view LIST = "CNE_List";

// Union, intersection and difference take two lists and give one, so only the title varies. The
// helpers return by value, and the caller's static is built directly from that result. Titles are
// passed as string literals, which outlive any layout that might hold a view of them.
[[maybe_unused]] NodeLayout SetLayout(std::string_view title) {
    return {title, 150, 100, {In("List 1", LIST), In("List 2", LIST), Out("List", LIST)}};
}

// A new node has two inputs; the authoring tool adds the further letters.
[[maybe_unused]] NodeLayout BoolListLayout(std::string_view title) {
    // The inputs start as "A" and "B", the first two letters of the series.
    return {title, 100, 85, {In("A", "Bool"), In("B", "Bool"), Out("Result", "Bool")}};
}

// The output comes first; a new node is in int mode.
[[maybe_unused]] NodeLayout ComparisonLayout(std::string_view title) {
    // Listing the output first does not shift the inputs: they are counted on their own, so A is
    // still input 0 and B input 1, as FIRST_INPUT_INDEX and SECOND_INPUT_INDEX expect. Int agrees
    // with the initial _type of ComparisonNode.
    return {title, 150, 85, {Out("Result", "Bool"), In("A", "Int"), In("B", "Int")}};
}

// The output's name and its type are separate arguments because they can differ, as they do for
// resources, statuses and threats. The input takes any "Object"; the narrower output type is what
// distinguishes one cast from another.
[[maybe_unused]] NodeLayout CastLayout(std::string_view title, std::string_view output,
                                       std::string_view type) {
    return {title, 150, 75, {In("Object", "Object"), Out(output, type)}};
}

// The data ports follow the variable the author picks; a new node has the flow ports only.
[[maybe_unused]] NodeLayout FlowLayout(std::string_view title) {
    return {title, 300, 200, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
}

} // namespace

const NodeLayout* CountNode::Layout() const {
    static const NodeLayout layout{"Count", 150, 75, {In("List", LIST), Out("Count", "Int")}};
    return &layout;
}

const NodeLayout* GetListElementNode::Layout() const {
    static const NodeLayout layout{
        "Get List Element", 150, 75, {In("List", LIST), In("Element index", "Int"), Out("Element", "Int")}};
    return &layout;
}

const NodeLayout* AddToListNode::Layout() const {
    // The flow input carries the node's title as its name instead of the usual "In". Among the
    // outputs the flow comes first and the resulting list second.
    static const NodeLayout layout{"Add to list",
                                   220,
                                   50,
                                   {MultiIn("Add to list", "Flow"), In("List", LIST),
                                    In("Item to add", "Object"), Out("Out", "Flow"),
                                    Out("List with addition", LIST)}};
    return &layout;
}

const NodeLayout* RemoveFromListNode::Layout() const {
    // Mirrors the Add to list ports one for one, with the same order and types and only the names
    // changed.
    static const NodeLayout layout{"Remove from list",
                                   220,
                                   50,
                                   {MultiIn("Remove from list", "Flow"), In("List", LIST),
                                    In("Item to remove", "Object"), Out("Out", "Flow"),
                                    Out("List with removal", LIST)}};
    return &layout;
}

const NodeLayout* GetEmptyListNode::Layout() const {
    // Without inputs or flow ports, the node can only be read for its list.
    static const NodeLayout layout{"Get empty list", 150, 100, {Out("List", LIST)}};
    return &layout;
}

const NodeLayout* ListUnionNode::Layout() const {
    static const NodeLayout layout = SetLayout("List Union");
    return &layout;
}

const NodeLayout* ListIntersectionNode::Layout() const {
    static const NodeLayout layout = SetLayout("List Intersection");
    return &layout;
}

const NodeLayout* ListDifferenceNode::Layout() const {
    static const NodeLayout layout = SetLayout("List Difference");
    return &layout;
}

const NodeLayout* ForeachNode::Layout() const {
    // The data output "Element" stands between the two flow outputs, so counting outputs from 0
    // gives Loop 0, Element 1 and End Loop 2. Code that picks a flow output by number must allow
    // for that gap.
    static const NodeLayout layout{"For Each",
                                   150,
                                   75,
                                   {MultiIn("In", "Flow"), In("List", LIST), Out("Loop", "Flow"),
                                    Out("Element", "Object"), Out("End Loop", "Flow")}};
    return &layout;
}

const NodeLayout* ForIntNode::Layout() const {
    // The outputs follow the For Each pattern, with the index in the middle: Loop 0, Current Index
    // 1, End Loop 2.
    static const NodeLayout layout{"For Int",
                                   150,
                                   75,
                                   {MultiIn("In", "Flow"), In("Start Index", "Int"), In("End Index", "Int"),
                                    Out("Loop", "Flow"), Out("Current Index", "Int"),
                                    Out("End Loop", "Flow")}};
    return &layout;
}

const NodeLayout* AndNode::Layout() const {
    // And and Or call the same helper but keep separate statics, so each returns its own address
    // and title.
    static const NodeLayout layout = BoolListLayout("And");
    return &layout;
}

const NodeLayout* OrNode::Layout() const {
    static const NodeLayout layout = BoolListLayout("Or");
    return &layout;
}

const NodeLayout* NegateNode::Layout() const {
    // Negation takes one operand, so the two-input helper does not fit.
    static const NodeLayout layout{"Negate", 100, 70, {In("Value", "Bool"), Out("Result", "Bool")}};
    return &layout;
}

const NodeLayout* IsNullNode::Layout() const {
    static const NodeLayout layout{"Is Null Node", 100, 85, {In("Object", "Object"), Out("Result", "Bool")}};
    return &layout;
}

const NodeLayout* GreaterNode::Layout() const {
    static const NodeLayout layout = ComparisonLayout("Greater");
    return &layout;
}

const NodeLayout* GreaterOrEqualNode::Layout() const {
    static const NodeLayout layout = ComparisonLayout("Greater or Equal");
    return &layout;
}

const NodeLayout* SmallerNode::Layout() const {
    static const NodeLayout layout = ComparisonLayout("Smaller");
    return &layout;
}

const NodeLayout* SmallerOrEqualNode::Layout() const {
    static const NodeLayout layout = ComparisonLayout("Smaller Or Equal");
    return &layout;
}

const NodeLayout* CastToCharacterNode::Layout() const {
    static const NodeLayout layout = CastLayout("Cast To Character", "Character", "Character");
    return &layout;
}

const NodeLayout* CastToItemNode::Layout() const {
    static const NodeLayout layout = CastLayout("Cast To Item", "Item", "Item");
    return &layout;
}

const NodeLayout* CastToResourceNode::Layout() const {
    // The port is named "Resource" but its type name is the plural "Resources"; the two are not
    // interchangeable.
    static const NodeLayout layout = CastLayout("Cast To Resource", "Resource", "Resources");
    return &layout;
}

const NodeLayout* CastToStatusNode::Layout() const {
    // The author sees "Status", while the type that decides what may connect is
    // "CharacterStatusConnection".
    static const NodeLayout layout = CastLayout("Cast To Status", "Status", "CharacterStatusConnection");
    return &layout;
}

const NodeLayout* CastToThreatNode::Layout() const {
    static const NodeLayout layout = CastLayout("Cast To Threat", "Threat", "ExpeditionThreat");
    return &layout;
}

const NodeLayout* ToStringNode::Layout() const {
    static const NodeLayout layout{"To String", 250, 150, {In("Object", "Object"), Out("String", "String")}};
    return &layout;
}

const NodeLayout* IfNode::Layout() const {
    // The order has to stay in step with the constants of IfNode: "Condition" is input 1, and the
    // outputs are True 0, False 1 and Result 2.
    static const NodeLayout layout{"If",
                                   150,
                                   125,
                                   {MultiIn("In", "Flow"), In("Condition", "Bool"), Out("True", "Flow"),
                                    Out("False", "Flow"), Out("Result", "Bool")}};
    return &layout;
}

const NodeLayout* ExecuteIfListEmpty::Layout() const {
    // Keeps the same arrangement as If, in line with the class's constants: the list is input 1,
    // the two flow outputs are 0 and 1, and the bool is output 2.
    static const NodeLayout layout{"Execute If List Empty",
                                   150,
                                   125,
                                   {MultiIn("In", "Flow"), In("List", LIST), Out("Out Empty", "Flow"),
                                    Out("Out Not Empty", "Flow"), Out("Is Empty Bool", "Bool")}};
    return &layout;
}

const NodeLayout* ExpeditionEventNode::Layout() const {
    // The event's type name is the only thing besides the title that sets this apart from the
    // Survival Event layout.
    static const NodeLayout layout{"Expedition Event", 180, 100, {Out("Event", "ExpeditionEvent")}};
    return &layout;
}

const NodeLayout* SurvivalEventNode::Layout() const {
    static const NodeLayout layout{"Survival Event", 180, 100, {Out("Event", "SurvivalEvent")}};
    return &layout;
}

const NodeLayout* GetCurrentDayNode::Layout() const {
    static const NodeLayout layout{"Get Current Day", 150, 100, {Out("Current Day", "Int")}};
    return &layout;
}

const NodeLayout* RepeatNode::Layout() const {
    // Unlike For Int, there is no output for the current index, so the flow output after the loop
    // is output 1, and it is named "Out" rather than "End Loop".
    static const NodeLayout layout{
        "Repeat",
        150,
        75,
        {MultiIn("In", "Flow"), In("Repeats Amount", "Int"), Out("Loop", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* GetVariableNode::Layout() const {
    // The list is empty because this node, unlike the three variable nodes after it, has no flow
    // ports to start with.
    static const NodeLayout layout{"Get Variable Node", 300, 200, {}};
    return &layout;
}

const NodeLayout* SetVariableNode::Layout() const {
    // Set, increment and decrement begin with identical flow ports and differ only in title.
    static const NodeLayout layout = FlowLayout("Set Variable Node");
    return &layout;
}

const NodeLayout* IncrementIntVariableNode::Layout() const {
    static const NodeLayout layout = FlowLayout("Increment Int Variable Node");
    return &layout;
}

const NodeLayout* DecrementIntVariableNode::Layout() const {
    static const NodeLayout layout = FlowLayout("Decrement Int Variable Node");
    return &layout;
}

} // namespace quelvar
