/*
 * Gives each entry node its title, size and flow outputs; none of them has an input. Each Layout
 * returns the address of a function-local static, which is built on the first call and shared by
 * all nodes of the class, so the pointer stays valid while the program runs.
 */
#include "graph/authoring/NodeLayout.h"
#include "graph/events/EntryNodes.h"

namespace quelvar {

namespace {

using namespace ports;

// The layout keeps only a view of the title, so pass a string literal or other text that outlives
// the static layouts.
NodeLayout EntryLayout(std::string_view title, float width) {
    return {title, width, 30, {Out("Out", "Flow")}};
}

} // namespace

const NodeLayout* OnPrepareNode::Layout() const {
    static const NodeLayout layout = EntryLayout("On Prepare", 150);
    return &layout;
}

const NodeLayout* OnActionNode::Layout() const {
    static const NodeLayout layout = EntryLayout("On Action", 150);
    return &layout;
}

const NodeLayout* OnReportNode::Layout() const {
    static const NodeLayout layout = EntryLayout("On Report", 150);
    return &layout;
}

const NodeLayout* OnExpeditionStartNode::Layout() const {
    static const NodeLayout layout = EntryLayout("On Expedition Start", 200);
    return &layout;
}

const NodeLayout* OnEvaluateCharacterReturnNode::Layout() const {
    static const NodeLayout layout = EntryLayout("On Evaluate Character Return", 200);
    return &layout;
}

const NodeLayout* ConditionEvaluationNode::Layout() const {
    static const NodeLayout layout = EntryLayout("Condition Evaluation", 150);
    return &layout;
}

const NodeLayout* OnExpeditionEndNode::Layout() const {
    // The order counts: Character Returned is output 0 and Character Lost is output 1.
    static const NodeLayout layout{
        "On Expedition End", 200, 30, {Out("Character Returned", "Flow"), Out("Character Lost", "Flow")}};
    return &layout;
}

const NodeLayout* OnStatusNode::Layout() const {
    static const NodeLayout layout{
        "On Status", 150, 30, {Out("On Expedition", "Flow"), Out("Normal", "Flow")}};
    return &layout;
}

const NodeLayout* StartNode::Layout() const {
    // Written out because EntryLayout fixes the height at 30 and this node has 50.
    static const NodeLayout layout{"Start", 150, 50, {Out("Out", "Flow")}};
    return &layout;
}

} // namespace quelvar
