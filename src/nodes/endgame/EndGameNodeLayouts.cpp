/*
 * Supplies the title, size and typed ports of the end-game nodes. Each Layout method builds its
 * description in a function-local static and returns its address, so the nodes of a class share
 * one object that lives until the program ends. Two helpers cover the port sets that recur, and
 * the other methods list their ports in place. Port order matters, because the nodes' code reaches
 * inputs and outputs by index.
 */
#include "graph/authoring/NodeLayout.h"
#include "nodes/endgame/EndGameNodes.h"
#include "nodes/endgame/OutcomeNodes.h"

namespace quelvar {

namespace {

using namespace ports;

// The kinds give no size; one that fits the title and a few ports, as for the deck nodes.
constexpr float WIDTH = 200;
constexpr float HEIGHT = 100;

// The title arrives as a view; the callers pass string literals, which live as long as the static
// layouts.
NodeLayout FlowLayout(std::string_view title) {
    return {title, WIDTH, HEIGHT, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
}

// The goal follows the flow input, so it is input 1 wherever this helper is used.
NodeLayout GoalLayout(std::string_view title) {
    return {title, WIDTH, HEIGHT, {MultiIn("In", "Flow"), In("Goal", "CNE_Goal"), Out("Out", "Flow")}};
}

} // namespace

const NodeLayout* AddGoalNode::Layout() const {
    // The helper runs on the first call only, and C++ makes that initialisation happen once even
    // if threads meet here.
    static const NodeLayout layout = GoalLayout("Add Goal");
    return &layout;
}

const NodeLayout* FinishGoalNode::Layout() const {
    // Starts like GoalLayout but needs Achieved as input 2, so it lists its ports itself.
    static const NodeLayout layout{
        "Finish Goal",
        WIDTH,
        HEIGHT,
        {MultiIn("In", "Flow"), In("Goal", "CNE_Goal"), In("Achieved", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* RemoveActiveGoalNode::Layout() const {
    static const NodeLayout layout = GoalLayout("Remove Game Goal");
    return &layout;
}

const NodeLayout* UnlockMedalNode::Layout() const {
    static const NodeLayout layout = GoalLayout("Unlock medal");
    return &layout;
}

const NodeLayout* IsMissionOngoingNode::Layout() const {
    // Without flow ports the walk cannot pass through this node; it can only be asked for its
    // value.
    static const NodeLayout layout{"Is Mission Ongoing", WIDTH, HEIGHT, {Out("Is Ongoing", "Bool")}};
    return &layout;
}

const NodeLayout* AddStatsNode::Layout() const {
    // Its "In" takes one connection only.
    static const NodeLayout layout{
        "Add stat (List)", WIDTH, HEIGHT, {In("In", "Flow"), In("Value", "String"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* EndGameNode::Layout() const {
    static const NodeLayout layout{
        "End Game", WIDTH, HEIGHT, {MultiIn("In", "Flow"), In("Is success", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* SetQuestSummaryNode::Layout() const {
    static const NodeLayout layout = FlowLayout("Set quest summary");
    return &layout;
}

const NodeLayout* SetSessionSummaryNode::Layout() const {
    // The canvas comes from the asset field _endGameCanvas, so flow ports are enough.
    static const NodeLayout layout = FlowLayout("Set session summary");
    return &layout;
}

const NodeLayout* SetCaptainsFateNode::Layout() const {
    static const NodeLayout layout = FlowLayout("Set captains fate");
    return &layout;
}

const NodeLayout* SetAdditionalSummaryNode::Layout() const {
    // The place of the summary among the slides is an asset field as well, so it has no port.
    static const NodeLayout layout = FlowLayout("Set additional summary");
    return &layout;
}

const NodeLayout* SetDisplaysSlideInEndingNode::Layout() const {
    // Character matters only while "Set for all characters" is false.
    static const NodeLayout layout{"Set Displays Slide",
                                   WIDTH,
                                   HEIGHT,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Value to set", "Bool"), In("Set for all characters", "Bool"),
                                    Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* SetEndGameTextNode::Layout() const {
    // Only the new term comes through a port; the text it is set on is an asset reference.
    static const NodeLayout layout{
        "Set dynamic end game text",
        WIDTH,
        HEIGHT,
        {MultiIn("In", "Flow"), In("Term", "LocalizedString"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* DisplayEndGameTextNode::Layout() const {
    // These are the fixed ports; Execute treats inputs from OFFSET on as text variables.
    static const NodeLayout layout{"Display end game text",
                                   WIDTH,
                                   HEIGHT,
                                   {MultiIn("In", "Flow"), In("Term", "LocalizedString"),
                                    In("Character", "Character"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

} // namespace quelvar
