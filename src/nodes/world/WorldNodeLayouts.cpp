/*
 * Describes the title and ports of the calendar, resource and scheduling nodes. Each Layout()
 * builds its description on the first call, in a function-local static, and returns the address of
 * that same object from then on, so the pointer stays valid between calls and the caller must not
 * delete it. The order of the entries matters: a port's index is its place among the inputs or
 * among the outputs, and the index constants of the scheduling nodes rely on it. Nodes that only
 * answer a question have no "Flow" ports, so their first data input is input 0.
 */
#include "graph/authoring/NodeLayout.h"
#include "nodes/world/CalendarNodes.h"
#include "nodes/world/CalendarQueryNodes.h"
#include "nodes/world/ResourceNodes.h"
#include "nodes/world/ScheduleNodes.h"

namespace quelvar {

using namespace ports;

// Shares its title with AddResourceNode; what tells them apart is the extra "Show in Starlog"
// input, at index 3 after In, Resource and Value.
const NodeLayout* AddReourceVisualNode::Layout() const {
    static const NodeLayout layout{"Add Resource",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Resource", "Resources"), In("Value", "Int"),
                                    In("Show in Starlog", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* AddResourceNode::Layout() const {
    static const NodeLayout layout{
        "Add Resource",
        200,
        100,
        {MultiIn("In", "Flow"), In("Resource", "Resources"), In("Value", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// Has the same ports as ScheduleAdditionalEventNode, with Event at input 1 and Delay at input 2.
const NodeLayout* DescheduleAdditionalEventNode::Layout() const {
    static const NodeLayout layout{
        "Deschedule Additional Event Node",
        200,
        100,
        {MultiIn("In", "Flow"), In("Event", "QuelvarEvent"), In("Delay", "Int"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* DescheduleNode::Layout() const {
    static const NodeLayout layout{"Deschedule Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Event", "QuelvarEvent"), Out("Out", "Flow")}};
    return &layout;
}

// Input 2 is a Bool here but an Int day in DescheduleReportEventOnDayNode, so the two kinds cannot
// share code that reads it.
const NodeLayout* DescheduleReportEventNode::Layout() const {
    static const NodeLayout layout{"Deschedule Report Event Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Report Event", "QuelvarEvent"),
                                    In("Include today", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* DescheduleReportEventOnDayNode::Layout() const {
    static const NodeLayout layout{
        "Deschedule Report Event On Day Node",
        200,
        100,
        {MultiIn("In", "Flow"), In("Report Event", "QuelvarEvent"), In("Day", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// There is no "In" port, so Event is input 0 and "Actual day" is input 1. The title is the same as
// that of IsEventScheduledNode, which lacks the second input.
const NodeLayout* IsEventScheduleV2Node::Layout() const {
    static const NodeLayout layout{
        "Is Event Scheduled Node",
        200,
        100,
        {In("Event", "QuelvarEvent"), In("Actual day", "Bool"), Out("Is scheduled", "Bool")}};
    return &layout;
}

const NodeLayout* IsEventScheduledNode::Layout() const {
    static const NodeLayout layout{
        "Is Event Scheduled Node", 200, 100, {In("Event", "QuelvarEvent"), Out("Is scheduled", "Bool")}};
    return &layout;
}

// The output label has small letters here and capitals in the two on-day queries, so code that
// looks a port up by label needs the spelling of the node at hand.
const NodeLayout* IsReportEventScheduledNode::Layout() const {
    static const NodeLayout layout{
        "Is Report Event Scheduled Node",
        200,
        100,
        {In("Report Event", "QuelvarEvent"), In("Include today", "Bool"), Out("Is event scheduled", "Bool")}};
    return &layout;
}

const NodeLayout* IsReportEventScheduledOnDayNode::Layout() const {
    static const NodeLayout layout{
        "Is Report Event Scheduled On Day Node",
        200,
        100,
        {In("Report Event", "QuelvarEvent"), In("Day", "Int"), Out("Is Event Scheduled", "Bool")}};
    return &layout;
}

// The label says "Survival Event", but the port type is the general "QuelvarEvent", unlike the
// "SurvivalEvent" port of WasEventExecutedNode.
const NodeLayout* IsSurvivalEventScheduledOnDayNode::Layout() const {
    static const NodeLayout layout{
        "Is Survival Event Scheduled On Day Node",
        200,
        100,
        {In("Survival Event", "QuelvarEvent"), In("Day", "Int"), Out("Is Event Scheduled", "Bool")}};
    return &layout;
}

const NodeLayout* RemoveResourceNode::Layout() const {
    static const NodeLayout layout{
        "Remove Resource",
        200,
        100,
        {MultiIn("In", "Flow"), In("Resource", "Resources"), In("Value", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// Differs from RemoveResourceNode in the same way as the two adding nodes differ: one more Bool at
// input 3, under an equal title.
const NodeLayout* RemoveResourceVisualNode::Layout() const {
    static const NodeLayout layout{"Remove Resource",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Resource", "Resources"), In("Value", "Int"),
                                    In("Show in Starlog", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

// Has no output, so no flow continues from this node, and no Event input either. Force Schedule,
// Min and Max take inputs 1 to 3, as in ScheduleNode.
const NodeLayout* RescheduleNode::Layout() const {
    static const NodeLayout layout{
        "Reschedule Node",
        200,
        100,
        {MultiIn("In", "Flow"), In("Force Schedule", "Bool"), In("Min", "Int"), In("Max", "Int")}};
    return &layout;
}

const NodeLayout* ScheduleAdditionalEventNode::Layout() const {
    static const NodeLayout layout{
        "Schedule Additional Event Node",
        200,
        100,
        {MultiIn("In", "Flow"), In("Event", "QuelvarEvent"), In("Delay", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// The fixed inputs take indices 0 to 3, which is why ScheduleNode::OFFSET is 4. The parameter
// inputs are not listed here; they are numbered after Max, so one more fixed input would push
// their start to 5.
const NodeLayout* ScheduleNode::Layout() const {
    static const NodeLayout layout{"Schedule Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Force Schedule", "Bool"), In("Min", "Int"),
                                    In("Max", "Int"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* ScheduleNodeLegacy::Layout() const {
    static const NodeLayout layout{
        "Schedule node Legacy",
        200,
        100,
        {MultiIn("In", "Flow"), In("Min", "Int"), In("Max", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// This title is shared with ScheduleNode and ScheduleV3Node, so it cannot tell the three kinds
// apart; GetID() can.
const NodeLayout* ScheduleV2Node::Layout() const {
    static const NodeLayout layout{"Schedule Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Event", "QuelvarEvent"),
                                    In("Force Schedule", "Bool"), In("Min", "Int"), In("Max", "Int"),
                                    Out("Out", "Flow")}};
    return &layout;
}

// The fixed inputs run from In at 0 to Max at 5, which makes 6 the first parameter input, as
// ScheduleV3Node::OFFSET has it.
const NodeLayout* ScheduleV3Node::Layout() const {
    static const NodeLayout layout{"Schedule Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Event", "QuelvarEvent"),
                                    In("Force Schedule", "Bool"), In("Ignore conditiom", "Bool"),
                                    In("Min", "Int"), In("Max", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// Two outputs on one query: "Was Executed" is output 0 and "Was Successful" is output 1. Swapping
// the entries would exchange their indices while both still carry a Bool.
const NodeLayout* WasEventExecutedNode::Layout() const {
    static const NodeLayout layout{
        "Was Event Executed",
        200,
        100,
        {In("Survival Event", "SurvivalEvent"), Out("Was Executed", "Bool"), Out("Was Successful", "Bool")}};
    return &layout;
}

// Same outputs in the same order as WasEventExecutedNode, but the input takes an
// "ExpeditionEvent".
const NodeLayout* WasExpeditionExecutedNode::Layout() const {
    static const NodeLayout layout{"Was Expedition Executed",
                                   200,
                                   100,
                                   {In("Expedition Event", "ExpeditionEvent"), Out("Was Executed", "Bool"),
                                    Out("Was Successful", "Bool")}};
    return &layout;
}

} // namespace quelvar
