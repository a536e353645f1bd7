#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

class NodeList;

// Output 0 serves the element count of the list on input 0; no list fails.
class CountNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "QE_CountNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t LIST_INPUT_INDEX = 0;
    static constexpr int32_t COUNT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 serves the element of the list on input 0 at the index on input 1
// (read first, into the authored _elementIndex), as the element's own type.
// No clamping: an index outside the list fails.
class GetListElementNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "QE_GetListElementNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t LIST_INPUT_INDEX = 0;
    static constexpr int32_t INDEX_INPUT_INDEX = 1;
    static constexpr int32_t ELEMENT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    int32_t _elementIndex = 0;
};

// A flow node that changes the list on input 1 in place with the value on
// input 2, then continues on "Out", which it checks before reading. Output 1
// serves the list of its last step, kept across runs (none before any step).
// A read-only list fails the node unchanged.
class ListChangeNode : public QuelvarNode {
public:
    static constexpr int32_t FLOW_INPUT_INDEX = 0;
    static constexpr int32_t LIST_INPUT_INDEX = 1;
    static constexpr int32_t ITEM_INPUT_INDEX = 2;
    static constexpr int32_t FLOW_OUTPUT_INDEX = 0;
    static constexpr int32_t LIST_OUTPUT_INDEX = 1;

    void Execute(NodeCanvas& canvas) final;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    // The element count of the list of the last step; 0 before any.
    std::string ToString() const final;

protected:
    virtual void Change(NodeList& list, const NodeValue& value) const = 0;

private:
    std::shared_ptr<NodeList> _list;
};

// Appends the value, duplicates and absent values included.
class AddToListNode final : public ListChangeNode {
public:
    static constexpr std::string_view ID = "QE_AddToListListNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    void Change(NodeList& list, const NodeValue& value) const override;
};

// Removes the first element equal to the value.
class RemoveFromListNode final : public ListChangeNode {
public:
    static constexpr std::string_view ID = "QE_RemoveFromListListNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    void Change(NodeList& list, const NodeValue& value) const override;
};

// Output 0 serves a new empty untyped list on every pull.
class GetEmptyListNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "QE_GetEmptyListNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 serves a new untyped list made from "List 1" and "List 2", which
// are read in that order and never changed.
class ListSetNode : public QuelvarNode {
public:
    static constexpr int32_t LIST1_INPUT_INDEX = 0;
    static constexpr int32_t LIST2_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    using Lists = std::pair<std::shared_ptr<NodeList>, std::shared_ptr<NodeList>>;

    virtual NodeValue Combine(const Lists& lists) const = 0;
    // The list, or the failure of a missing one.
    const NodeList& Require(const std::shared_ptr<NodeList>& list, std::string_view name) const;
};

// List 1 whole, then the elements of List 2 the result does not hold yet.
class ListUnionNode final : public ListSetNode {
public:
    static constexpr std::string_view ID = "QE_ListUnionNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    NodeValue Combine(const Lists& lists) const override;
};

// The elements of List 1, in order and with repeats, whose presence in List 2
// is the kept one. An empty List 1 needs no List 2.
class ListFilterNode : public ListSetNode {
protected:
    explicit ListFilterNode(bool keepHeld) : _keepHeld(keepHeld) {}

private:
    NodeValue Combine(const Lists& lists) const final;

    bool _keepHeld;
};

class ListIntersectionNode final : public ListFilterNode {
public:
    static constexpr std::string_view ID = "QE_ListIntersectionNode";
    const NodeLayout* Layout() const override;

    ListIntersectionNode() : ListFilterNode(true) {}
    std::string_view GetID() const override { return ID; }
};

class ListDifferenceNode final : public ListFilterNode {
public:
    static constexpr std::string_view ID = "QE_ListDifferenceNode";
    const NodeLayout* Layout() const override;

    ListDifferenceNode() : ListFilterNode(false) {}
    std::string_view GetID() const override { return ID; }
};

// Output 0 "Result": whether the list on input 0 is missing or has no elements.
class IsListEmptyNode final : public ConditionNode {
public:
    static constexpr std::string_view ID = "QE_IsListEmptyNode";
    static constexpr int32_t INPUT_VALUE_INDEX = 0;
    static constexpr int32_t OUTPUT_RESULT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
};

} // namespace quelvar
