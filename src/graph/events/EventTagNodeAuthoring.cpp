/*
 * Describes the ports and sizes of the tag nodes and copies authored fields from one node to
 * another. The port order is a contract with the index constants in EventTagNodes.h, by which the
 * nodes read their inputs at run time.
 */
#include "graph/authoring/NodeLayout.h"
#include "graph/events/EventTagNodes.h"

namespace quelvar {

namespace {

using namespace ports;

// Shared by the value nodes' outputs and the inputs that take them, so both ends of a connection
// carry the same type string.
constexpr std::string_view TAG_TYPE = "EventTagConection";
constexpr std::string_view TAG_LIST_TYPE = "EventTagListConnection";

// Inputs and outputs are counted separately: the list is input 1 and the tag input 2, while Out is
// output 0 although it stands fourth.
NodeLayout OneTagLayout(std::string_view title) {
    return {title,
            250,
            100,
            {MultiIn("In", "Flow"), In("Event tag list", TAG_LIST_TYPE), In("Event tag", TAG_TYPE),
             Out("Out", "Flow")}};
}

// There is no tag port, since adding and removing take their tags from _tags and clearing needs
// none.
NodeLayout ListOnlyLayout(std::string_view title, float width) {
    return {
        title, width, 100, {MultiIn("In", "Flow"), In("Event tag list", TAG_LIST_TYPE), Out("Out", "Flow")}};
}

} // namespace

void EventTagFlowNode::CopyAuthoredFields(const Node& from) {
    // static_cast checks nothing here, so the caller must pass a node of this family.
    const auto& source = static_cast<const EventTagFlowNode&>(from);
    _tag = source._tag;
    _tagList = source._tagList;
    _tags = source._tags;
}

const NodeLayout* AddEventTagNode::Layout() const {
    // Built on the first call and then shared by the nodes of this class, so the returned pointer
    // stays valid after the call.
    static const NodeLayout layout = OneTagLayout("Add event tag");
    return &layout;
}

const NodeLayout* RemoveEventTagNode::Layout() const {
    static const NodeLayout layout = OneTagLayout("Remove event tag");
    return &layout;
}

const NodeLayout* AddEventTagListNode::Layout() const {
    static const NodeLayout layout = ListOnlyLayout("Add Event Tag List", 350);
    return &layout;
}

const NodeLayout* RemoveEventTagListNode::Layout() const {
    static const NodeLayout layout = ListOnlyLayout("Remove Event Tag List", 350);
    return &layout;
}

const NodeLayout* ClearEventTagListNode::Layout() const {
    static const NodeLayout layout = ListOnlyLayout("Clear Event Tag List", 200);
    return &layout;
}

const NodeLayout* EventTagNode::Layout() const {
    static const NodeLayout layout{"Event Tag", 250, 100, {Out("Event tag", TAG_TYPE)}};
    return &layout;
}

void EventTagNode::CopyAuthoredFields(const Node& from) {
    _tag = static_cast<const EventTagNode&>(from)._tag;
}

const NodeLayout* EventTagListNode::Layout() const {
    static const NodeLayout layout{"Event Tag List", 250, 100, {Out("Event tag List", TAG_LIST_TYPE)}};
    return &layout;
}

void EventTagListNode::CopyAuthoredFields(const Node& from) {
    _tagList = static_cast<const EventTagListNode&>(from)._tagList;
}

const NodeLayout* IsEventTagOnListNode::Layout() const {
    // The tag stands before the list here, the reverse of the flow nodes, to match
    // EVENT_INPUT_INDEX 0 and EVENT_TAG_LIST_INPUT_INDEX 1.
    static const NodeLayout layout{
        "Is Event Tag On List",
        250,
        100,
        {In("Event tag", TAG_TYPE), In("Event tag list", TAG_LIST_TYPE), Out("Is On List", "Bool")}};
    return &layout;
}

void IsEventTagOnListNode::CopyAuthoredFields(const Node& from) {
    const auto& source = static_cast<const IsEventTagOnListNode&>(from);
    _tag = source._tag;
    _tagList = source._tagList;
}

} // namespace quelvar
