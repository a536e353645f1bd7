/*
 * Describes, per node class, which ports an author may add and which created ports change type.
 * Small predicates and name builders are plugged into constant rules as function pointers, and
 * AddedPortRuleOf maps a registered class name to one of those rules. Several classes share a
 * rule, so editing one affects each class that points to it.
 */
#include "graph/authoring/AddedPorts.h"

#include "graph/model/PortTypes.h"

#include <map>

namespace quelvar {

namespace {

bool IsFlow(std::string_view type) {
    return IsFlowPortType(type);
}
bool IsObject(std::string_view type) {
    return type == "Object";
}
bool IsBool(std::string_view type) {
    return type == "Bool";
}
bool IsTerm(std::string_view type) {
    return type == "LocalizedString";
}
bool IsEventParameter(std::string_view type) {
    return type == "Character" || type == "Item";
}

// Numbering starts at zero: the first added port is "Var 0" and the third is "Var 2".
std::string VariableName(size_t index) {
    return "Var " + std::to_string(index);
}
// After "Term 1" and "Term 2".
std::string TermName(size_t index) {
    // The offset of 3 continues after the two created terms: added index 0 gives "Term 3" and
    // index 2 gives "Term 5".
    return "Term " + std::to_string(index + 3);
}
// After "A" and "B".
std::string LetterName(size_t index) {
    // Index 0 gives "C" and index 1 gives "D". With ASCII letters, index 23 gives "Z", the last
    // capital letter.
    return std::string(1, static_cast<char>('C' + index));
}

bool IsValue(std::string_view type) {
    return !IsFlowPortType(type);
}

using S = AddedPortRule::Sides;

const AddedPortRule TEXT_VARIABLES{"inputs \"Var 0\", \"Var 1\", ... (Object), one per placeholder variable",
                                   S::Inputs, IsObject, VariableName};
const AddedPortRule TERMS{"inputs \"Term 3\", \"Term 4\", ... (LocalizedString)", S::Inputs, IsTerm,
                          TermName};
const AddedPortRule LETTERS{"inputs \"C\", \"D\", ... (Bool)", S::Inputs, IsBool, LetterName};
const AddedPortRule WEIGHT_OUTPUTS{"one Flow output per further weight, named by the author", S::Outputs,
                                   IsFlow};
// The null name function permits any name, and 1 is OutputsInsertedAt. With created outputs at 0
// and 1, two added cases take indexes 1 and 2 and the created output from index 1 moves to 3.
const AddedPortRule CASE_OUTPUTS{"one Flow output per further case, named by the author, after \"Element 1\"",
                                 S::Outputs, IsFlow, nullptr, 1};
const AddedPortRule EVENT_PARAMETERS{
    "one input per crew parameter (Character), then per item parameter (Item) of "
    "the scheduled event",
    S::Inputs, IsEventParameter};
const AddedPortRule VARIABLE_PORTS{"the variable's value ports, of its type", S::Both, IsValue};
const AddedPortRule FUNCTION_PORTS{"one value port per parameter or result of the function, of its type",
                                   S::Both, IsValue};
// A null TypeFits goes with a rule that only retypes. The trailing -1 and 2 are OutputsInsertedAt
// and RetypedInputs, so inputs 0 and 1 are covered.
const AddedPortRule COMPARED_VALUES{
    "none; inputs 0 and 1 take the type of the node's mode", S::Inputs, nullptr, nullptr, -1, 2};
// The trailing -1, 0, 0 mean no insertion point, no retyped inputs and output 0 retyped; the last
// 0 is an index, not a count.
const AddedPortRule ELEMENT_TYPE{
    "none; output 0 takes the type of the list's elements", S::Outputs, nullptr, nullptr, -1, 0, 0};

} // namespace

const AddedPortRule* AddedPortRuleOf(std::string_view className) {
    // The table is built on the first call and then reused. std::less<> lets find compare a
    // string_view directly, without building a string. The returned pointers refer to
    // namespace-scope constants, so callers do not own them.
    static const std::map<std::string, const AddedPortRule*, std::less<>> rules = {
        {"AndNode", &LETTERS},
        {"ChanceNode", &WEIGHT_OUTPUTS},
        {"DisplayEndGameTextNode", &TEXT_VARIABLES},
        {"DisplayTextNode", &TEXT_VARIABLES},
        {"DecrementIntVariableNode", &VARIABLE_PORTS},
        {"DisplayTopTextNode", &TEXT_VARIABLES},
        {"EqualNode", &COMPARED_VALUES},
        {"ExecuteFunctionNode", &FUNCTION_PORTS},
        {"ExecuteFunctionOnlyNode", &FUNCTION_PORTS},
        {"GetInputValueNode", &FUNCTION_PORTS},
        {"GetListElementNode", &ELEMENT_TYPE},
        {"GetRandomTextNode", &TERMS},
        {"GetVariableNode", &VARIABLE_PORTS},
        {"GreaterNode", &COMPARED_VALUES},
        {"GreaterOrEqualNode", &COMPARED_VALUES},
        {"IncrementIntVariableNode", &VARIABLE_PORTS},
        {"NotEqualNode", &COMPARED_VALUES},
        {"OrNode", &LETTERS},
        {"ScheduleNode", &EVENT_PARAMETERS},
        {"ScheduleNodeLegacy", &EVENT_PARAMETERS},
        {"ScheduleV2Node", &EVENT_PARAMETERS},
        {"ScheduleV3Node", &EVENT_PARAMETERS},
        {"SetOutputValueNode", &FUNCTION_PORTS},
        {"SetVariableNode", &VARIABLE_PORTS},
        {"SmallerNode", &COMPARED_VALUES},
        {"SmallerOrEqualNode", &COMPARED_VALUES},
        {"SwitchNode", &CASE_OUTPUTS},
        {"SwitchNodeLegacy", &CASE_OUTPUTS},
        {"SwitchVarNode", &CASE_OUTPUTS},
    };
    const auto found = rules.find(className);
    return found == rules.end() ? nullptr : found->second;
}

} // namespace quelvar
