/*
 * Serves and changes the lists of a graph. The value nodes pull a list from an input and answer
 * with a count, an element, an emptiness test or a newly built list, and the flow nodes alter a
 * pulled list in place. GetValue checks the output index first, so a wrong one fails before an
 * input is pulled. ListChangeNode keeps its list between calls: Execute stores it, and GetValue
 * and ToString serve that stored list later without pulling again.
 */
#include "graph/nodes/ListNodes.h"

#include "graph/values/NodeList.h"
#include "platform/assets/AssetReader.h"

#include <stdexcept>

namespace quelvar {

namespace {

using ListValue = std::shared_ptr<NodeList>;

// The reference points into the caller's shared list, so the caller must hold its pointer in a
// local for as long as it uses the result.
const NodeList& RequireList(const ListValue& list, std::string_view nodeId, std::string_view name) {
    if (!list) throw MissingValueException(nodeId, name);
    return *list;
}

} // namespace

NodeValue CountNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != COUNT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    const auto list = GetInputValue<ListValue>(Input(LIST_INPUT_INDEX), canvas);
    return static_cast<int32_t>(RequireList(list, GetID(), "a list to count").Count());
}

NodeValue GetListElementNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != ELEMENT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(INDEX_INPUT_INDEX), _elementIndex, canvas);
    const auto list = GetInputValue<ListValue>(Input(LIST_INPUT_INDEX), canvas);
    return RequireList(list, GetID(), "a list to take an element from").ElementAt(_elementIndex);
}

void GetListElementNode::LoadFields(platform::AssetReader& reader) {
    _elementIndex = reader.Optional<int32_t>("_elementIndex");
}

void ListChangeNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    // Stored before the checks below, so a step that fails on a missing or read-only list still
    // replaces what output 1 and ToString serve.
    _list = GetInputValue<ListValue>(Input(LIST_INPUT_INDEX), canvas);
    const auto value = GetInputValue<NodeValue>(Input(ITEM_INPUT_INDEX), canvas);
    if (!_list) throw MissingValueException(GetID(), "a list to change");
    if (_list->IsReadOnly()) throw std::invalid_argument("The list is read-only: graphs may not change it");
    Change(*_list, value);
    // Comes after the change, so nodes further along the flow that pull output 1 find the change
    // already made.
    ContinueFlow(FLOW_OUTPUT_INDEX, canvas);
}

NodeValue ListChangeNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != LIST_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    return _list;
}

void AddToListNode::Change(NodeList& list, const NodeValue& value) const {
    list.Append(value);
}

void RemoveFromListNode::Change(NodeList& list, const NodeValue& value) const {
    list.RemoveFirstEqual(value);
}

NodeValue GetEmptyListNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // A shared instance would carry elements appended after one pull over into the next.
    return std::make_shared<ObjectList>();
}

NodeValue ListSetNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    auto first = GetInputValue<ListValue>(Input(LIST1_INPUT_INDEX), canvas);
    auto second = GetInputValue<ListValue>(Input(LIST2_INPUT_INDEX), canvas);
    // Both lists are pulled by now, even if Combine turns out not to need the second. Either may
    // be null here; Combine does the checking through Require.
    return Combine({std::move(first), std::move(second)});
}

const NodeList& ListSetNode::Require(const ListValue& list, std::string_view name) const {
    return RequireList(list, GetID(), name);
}

NodeValue ListUnionNode::Combine(const Lists& lists) const {
    const NodeList& first = Require(lists.first, "List 1");
    const NodeList& second = Require(lists.second, "List 2");
    auto result = std::make_shared<ObjectList>();
    for (size_t i = 0; i < first.Count(); ++i) {
        result->Append(first.ElementAt(static_cast<int64_t>(i)));
    }
    for (size_t i = 0; i < second.Count(); ++i) {
        const auto element = second.ElementAt(static_cast<int64_t>(i));
        // Testing the result rather than List 1 also drops repeats within List 2: {1, 1, 2} and
        // {2, 3, 3} give {1, 1, 2, 3}.
        if (!result->Contains(element)) result->Append(element);
    }
    return result;
}

NodeValue ListFilterNode::Combine(const Lists& lists) const {
    const NodeList& first = Require(lists.first, "List 1");
    auto result = std::make_shared<ObjectList>();
    if (first.Count() == 0) return result;
    const NodeList& second = Require(lists.second, "List 2");
    for (size_t i = 0; i < first.Count(); ++i) {
        const auto element = first.ElementAt(static_cast<int64_t>(i));
        // With {1, 2, 2, 3} and {2}, keeping the held elements gives {2, 2}, and keeping the
        // others gives {1, 3}.
        if (second.Contains(element) == _keepHeld) result->Append(element);
    }
    return result;
}

std::string ListChangeNode::ToString() const {
    return std::to_string(_list ? _list->Count() : 0);
}

NodeValue IsListEmptyNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_RESULT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    const auto list = GetInputValue<std::shared_ptr<NodeList>>(Input(INPUT_VALUE_INDEX), canvas);
    // A missing list counts as empty instead of failing as in CountNode. The null test must stay
    // first, as it guards the Count call.
    return !list || list->Count() == 0;
}

void IsListEmptyNode::LoadFields(platform::AssetReader& reader) {
    // Authoring bookkeeping that nothing reads.
    reader.Field("_value");
}

} // namespace quelvar
