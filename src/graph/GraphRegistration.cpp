/*
 * Binds the graph's asset classes and node classes to the text names under which they are
 * registered. RegisterGraphTypes is the single entry point; the helpers above it are private to
 * the file and split the work between the asset database, for canvases, variables and lists, and
 * the node registry, for node classes. Each entry pairs a template argument with a string literal,
 * and the compiler does not check that the two agree. No call takes a result from an earlier one,
 * but the registry has to be filled before Node::Duplicate can copy a node.
 */
#include "graph/GraphRegistration.h"

#include "graph/authoring/NodeEditor.h"

#include "graph/events/EntryNodes.h"
#include "graph/events/EventTag.h"
#include "graph/events/EventTagList.h"
#include "graph/events/EventTagNodes.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/events/SurvivalEventReferenceList.h"
#include "graph/functions/FunctionCallNodes.h"
#include "graph/functions/FunctionValueNodes.h"
#include "graph/functions/NodeFunction.h"
#include "graph/nodes/ArithmeticNodes.h"
#include "graph/nodes/BranchNodes.h"
#include "graph/nodes/CastNodes.h"
#include "graph/nodes/ComparisonNodes.h"
#include "graph/nodes/ConditionResultNode.h"
#include "graph/nodes/ConstantNodes.h"
#include "graph/nodes/ConversionNodes.h"
#include "graph/nodes/ListNodes.h"
#include "graph/nodes/LogicNodes.h"
#include "graph/nodes/LoopNodes.h"
#include "graph/nodes/RandomValueNodes.h"
#include "graph/nodes/ReferenceNodes.h"
#include "graph/nodes/SwitchNodes.h"
#include "graph/nodes/TextNodes.h"
#include "graph/nodes/UtilityNodes.h"
#include "graph/nodes/VariableNodes.h"
#include "graph/variables/GlobalVariables.h"
#include "graph/variables/LocalVariables.h"
#include "graph/variables/VariableReferenceList.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

namespace {

// Adds event canvases together with the tag and reference assets to the database. The literal is
// the lookup name, so renaming a C++ class does not rename the registered type: both halves of an
// entry have to be considered separately.
void RegisterEventTypes(platform::AssetDatabase& database) {
    database.RegisterType<SurvivalEvent>("SurvivalEvent");
    database.RegisterType<ExpeditionEvent>("ExpeditionEvent");
    database.RegisterType<ConditionEvent>("ConditionEvent");
    database.RegisterType<ReportEvent>("ReportEvent");
    database.RegisterType<SystemEvent>("SystemEvent");
    database.RegisterType<SystemStatusEvent>("SystemStatusEvent");
    database.RegisterType<EventTag>("EventTag");
    // The editor settings are registered here like the other assets, although
    // NodeEditorSettings::Settings() returns null. Registration concerns the asset type and does
    // not set that accessor.
    database.RegisterType<NodeEditorSettings>("NodeEditorSettings");
    database.RegisterType<EventTagList>("EventTagList");
    database.RegisterType<SurvivalEventReferenceList>("SurvivalEventReferenceList");
}

// Globals are registered in six value kinds and locals in three: bool, int and float. A further
// variable class needs its own entry here, since nothing derives one from the class hierarchy.
void RegisterVariableTypes(platform::AssetDatabase& database) {
    database.RegisterType<GlobalBoolVariable>("GlobalBoolVariable");
    database.RegisterType<GlobalIntVariable>("GlobalIntVariable");
    database.RegisterType<GlobalFloatVariable>("GlobalFloatVariable");
    database.RegisterType<GlobalStringVariable>("GlobalStringVariable");
    database.RegisterType<GlobalLocalizedStringVariable>("GlobalLocalizedStringVariable");
    database.RegisterType<GlobalListVariable>("GlobalListVariable");
    database.RegisterType<LocalBoolVariable>("LocalBoolVariable");
    database.RegisterType<LocalIntVariable>("LocalIntVariable");
    database.RegisterType<LocalFloatVariable>("LocalFloatVariable");
    database.RegisterType<VariableReferenceList>("VariableReferenceList");
}

// Fills the registry that Node::Duplicate relies on: CreateSameClass yields nothing for an
// unregistered class, and Duplicate then throws. The names also matter to AddedPortRuleOf, which
// looks up port rules by registered name, so a name changed here must be changed in that table
// too.
void RegisterNodeClasses(NodeRegistry& nodes) {
    nodes.Register<OnPrepareNode>("OnPrepareNode");
    nodes.Register<OnActionNode>("OnActionNode");
    nodes.Register<OnReportNode>("OnReportNode");
    nodes.Register<OnExpeditionStartNode>("OnExpeditionStartNode");
    nodes.Register<OnEvaluateCharacterReturnNode>("OnEvaluateCharacterReturnNode");
    nodes.Register<OnExpeditionEndNode>("OnExpeditionEndNode");
    nodes.Register<OnStatusNode>("OnStatusNode");
    nodes.Register<ConditionEvaluationNode>("ConditionEvaluationNode");
    nodes.Register<AddEventTagNode>("AddEventTagNode");
    nodes.Register<RemoveEventTagNode>("RemoveEventTagNode");
    nodes.Register<AddEventTagListNode>("AddEventTagListNode");
    nodes.Register<RemoveEventTagListNode>("RemoveEventTagListNode");
    nodes.Register<ClearEventTagListNode>("ClearEventTagListNode");
    nodes.Register<EventTagNode>("EventTagNode");
    nodes.Register<EventTagListNode>("EventTagListNode");
    nodes.Register<IsEventTagOnListNode>("IsEventTagOnListNode");
    nodes.Register<StartNode>("StartNode");
    // This and the next three classes share one port rule, FUNCTION_PORTS, under exactly these
    // names. A name absent from the rule table gives a null rule, which means that the node keeps
    // its created ports.
    nodes.Register<ExecuteFunctionNode>("ExecuteFunctionNode");
    nodes.Register<ExecuteFunctionOnlyNode>("ExecuteFunctionOnlyNode");
    nodes.Register<GetInputValueNode>("GetInputValueNode");
    nodes.Register<SetOutputValueNode>("SetOutputValueNode");
    // The get, set, increment and decrement classes share VARIABLE_PORTS, whose value ports may be
    // on either side.
    nodes.Register<GetVariableNode>("GetVariableNode");
    nodes.Register<SetVariableNode>("SetVariableNode");
    nodes.Register<IncrementIntVariableNode>("IncrementIntVariableNode");
    nodes.Register<DecrementIntVariableNode>("DecrementIntVariableNode");
    nodes.Register<ChanceNode>("ChanceNode");
    nodes.Register<IfNode>("IfNode");
    nodes.Register<ExecuteIfListEmpty>("ExecuteIfListEmpty");
    // Both switch classes registered here use CASE_OUTPUTS, so their added Flow outputs start at
    // output index 1 instead of following the created ones.
    nodes.Register<SwitchNodeLegacy>("SwitchNodeLegacy");
    nodes.Register<SwitchVarNode>("SwitchVarNode");
    nodes.Register<EndFlowNode>("EndFlowNode");
    nodes.Register<EndCharacterReturnEvaluationNode>("EndCharacterReturnEvaluationNode");
    nodes.Register<BoolNode>("BoolNode");
    nodes.Register<IntNode>("IntNode");
    nodes.Register<FloatNode>("FloatNode");
    nodes.Register<StringNode>("StringNode");
    nodes.Register<FloatToIntNode>("FloatToIntNode");
    nodes.Register<IntToFloatNode>("IntToFloatNode");
    // The arithmetic classes have no entry in the added-port table, so AddedPortRuleOf returns
    // null for them and their nodes keep the ports made by Create.
    nodes.Register<AddNode>("AddNode");
    nodes.Register<SubtractNode>("SubtractNode");
    nodes.Register<MultiplyNode>("MultiplyNode");
    nodes.Register<DivideNode>("DivideNode");
    nodes.Register<ChangeSignNode>("ChangeSignNode");
    nodes.Register<GetRandomValueNode>("GetRandomValueNode");
    nodes.Register<GetRandomRoundedValueNode>("GetRandomRoundedValueNode");
    // AndNode and OrNode accept further Bool inputs from "C" onwards; NegateNode has no such rule.
    nodes.Register<AndNode>("AndNode");
    nodes.Register<OrNode>("OrNode");
    nodes.Register<NegateNode>("NegateNode");
    nodes.Register<IsNullNode>("IsNullNode");
    // The four ordering comparisons share COMPARED_VALUES: no ports are added, but inputs 0 and 1
    // change type with the node's mode.
    nodes.Register<GreaterNode>("GreaterNode");
    nodes.Register<GreaterOrEqualNode>("GreaterOrEqualNode");
    nodes.Register<SmallerNode>("SmallerNode");
    nodes.Register<SmallerOrEqualNode>("SmallerOrEqualNode");
    nodes.Register<SetConditionResultNode>("SetConditionResultNode");
}

// Continues the node registration in the same registry, with the same requirement that name and
// class agree. Of these classes, only GetListElementNode and GetRandomTextNode have an added-port
// rule.
void RegisterUtilityNodeClasses(NodeRegistry& nodes) {
    nodes.Register<CastToCharacterNode>("CastToCharacterNode");
    nodes.Register<CastToItemNode>("CastToItemNode");
    nodes.Register<CastToResourceNode>("CastToResourceNode");
    nodes.Register<CastToStatusNode>("CastToStatusNode");
    nodes.Register<CastToThreatNode>("CastToThreatNode");
    nodes.Register<ToStringNode>("ToStringNode");
    nodes.Register<CountNode>("CountNode");
    nodes.Register<GetListElementNode>("GetListElementNode");
    nodes.Register<ForeachNode>("ForeachNode");
    nodes.Register<ForIntNode>("ForIntNode");
    nodes.Register<AddToListNode>("AddToListNode");
    nodes.Register<RemoveFromListNode>("RemoveFromListNode");
    nodes.Register<GetEmptyListNode>("GetEmptyListNode");
    nodes.Register<ListUnionNode>("ListUnionNode");
    nodes.Register<ListIntersectionNode>("ListIntersectionNode");
    nodes.Register<ListDifferenceNode>("ListDifferenceNode");
    nodes.Register<IsListEmptyNode>("IsListEmptyNode");
    nodes.Register<DebugLogNode>("DebugLogNode");
    nodes.Register<PauseEditorExecutionNode>("PauseEditorExecutionNode");
    nodes.Register<CommentNode>("CommentNode");
    nodes.Register<ExpeditionEventNode>("ExpeditionEventNode");
    nodes.Register<SurvivalEventNode>("SurvivalEventNode");
    nodes.Register<GetCurrentDayNode>("GetCurrentDayNode");
    nodes.Register<RepeatNode>("RepeatNode");
    nodes.Register<GetFunctionNode>("GetFunctionNode");
    nodes.Register<GetTextNode>("GetTextNode");
    nodes.Register<GetRandomTextNode>("GetRandomTextNode");
}

} // namespace

// Runs all registrations in one pass. Nothing is caught here, so an exception from one entry
// leaves the later ones unregistered. The header's default argument supplies
// NodeRegistry::Instance(), the same registry that Node::Duplicate queries; passing another
// registry does not make the classes available to Duplicate.
void RegisterGraphTypes(platform::AssetDatabase& database, NodeRegistry& nodes) {
    database.RegisterType<NodeFunction>("NodeFunction");
    RegisterEventTypes(database);
    RegisterVariableTypes(database);
    RegisterNodeClasses(nodes);
    RegisterUtilityNodeClasses(nodes);
}

} // namespace quelvar
