/*
 * Changes tag lists as control flows through a graph, and serves tags, lists and membership tests
 * as values. Execute hands the change to ChangeList of the derived node, while the value nodes
 * answer through GetValue. Inputs are read into the same fields that hold the authored values,
 * which is how an unconnected input falls back on them.
 */
#include "graph/events/EventTagNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/events/EventTag.h"
#include "graph/events/EventTagList.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

EventTagList& Require(EventTagList* list, std::string_view nodeId) {
    if (!list) throw platform::EngineException(fmt::format("No event tag list is set on {0}", nodeId));
    return *list;
}

} // namespace

void EventTagFlowNode::Execute(NodeCanvas& canvas) {
    // The change comes first, so nodes further along see the updated list, and an exception from
    // it stops the flow here.
    ChangeList(canvas);
    ContinueFlow(FLOW_OUTPUT_INDEX, canvas);
}

void EventTagFlowNode::LoadFields(platform::AssetReader& reader) {
    // The derived flow nodes share this loader, so all three fields are read even where a node
    // uses only the list.
    reader.Reference("_tag", _tag);
    reader.Reference("_tagList", _tagList);
    reader.ReferenceList("_tags", _tags);
}

EventTagList& EventTagFlowNode::RequireList() const {
    return Require(_tagList, GetID());
}

void AddEventTagNode::ChangeList(NodeCanvas& canvas) {
    GetInputValue(Input(EVENT_TAG_INPUT_INDEX), _tag, canvas);
    GetInputValue(Input(EVENT_TAG_LIST_INPUT_INDEX), _tagList, canvas);
    // The list is required only after its input was read, because that input may supply the one
    // the node lacks.
    RequireList().AddTag(_tag);
}

void RemoveEventTagNode::ChangeList(NodeCanvas& canvas) {
    GetInputValue(Input(EVENT_TAG_INPUT_INDEX), _tag, canvas);
    GetInputValue(Input(EVENT_TAG_LIST_INPUT_INDEX), _tagList, canvas);
    RequireList().RemoveTag(_tag);
}

void AddEventTagListNode::ChangeList(NodeCanvas& canvas) {
    GetInputValue(Input(EVENT_TAG_LIST_INPUT_INDEX), _tagList, canvas);
    // AddTag skips what is already there: authored tags a, b, a on an empty list leave a, b.
    // Without authored tags, no list is required.
    for (EventTag* tag : _tags)
        RequireList().AddTag(tag);
}

void RemoveEventTagListNode::ChangeList(NodeCanvas& canvas) {
    GetInputValue(Input(EVENT_TAG_LIST_INPUT_INDEX), _tagList, canvas);
    for (EventTag* tag : _tags)
        RequireList().RemoveTag(tag);
}

void ClearEventTagListNode::ChangeList(NodeCanvas& canvas) {
    GetInputValue(Input(EVENT_TAG_LIST_INPUT_INDEX), _tagList, canvas);
    // Unlike the two loops above, this needs a list on each run.
    RequireList().ClearTagList();
}

NodeValue EventTagNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != 0) throw NodeOutputNotFoundException(outputIndex, GetID());
    return NodeValue(_tag);
}

void EventTagNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_tag", _tag);
}

NodeValue EventTagListNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != 0) throw NodeOutputNotFoundException(outputIndex, GetID());
    return NodeValue(_tagList);
}

void EventTagListNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_tagList", _tagList);
}

NodeValue IsEventTagOnListNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    GetInputValue(Input(EVENT_INPUT_INDEX), _tag, canvas);
    GetInputValue(Input(EVENT_TAG_LIST_INPUT_INDEX), _tagList, canvas);
    // Nothing is cached, so each call answers for the list as it is at that moment.
    return NodeValue(Require(_tagList, GetID()).IsTagOnList(_tag));
}

void IsEventTagOnListNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_tag", _tag);
    reader.Reference("_tagList", _tagList);
}

} // namespace quelvar
