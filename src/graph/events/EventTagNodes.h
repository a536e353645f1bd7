#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

class EventTag;
class EventTagList;

// A flow node that changes a tag list, then continues on "Out" (which it does
// not check first). An unconnected input keeps the tag or list authored on the node.
class EventTagFlowNode : public FlowNode {
public:
    static constexpr int32_t FLOW_INPUT_INDEX = 0;
    static constexpr int32_t EVENT_TAG_LIST_INPUT_INDEX = 1;
    static constexpr int32_t EVENT_TAG_INPUT_INDEX = 2;
    static constexpr int32_t FLOW_OUTPUT_INDEX = 0;

    void Execute(NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // Reads the node's inputs, then changes the list.
    virtual void ChangeList(NodeCanvas& canvas) = 0;
    // The copy takes the tag, the list and the same list of tags.
    void CopyAuthoredFields(const Node& from) override;
    // The list read last; a node without one fails inside itself.
    EventTagList& RequireList() const;

    EventTag* _tag = nullptr;
    EventTagList* _tagList = nullptr;
    std::vector<EventTag*> _tags;
};

class AddEventTagNode final : public EventTagFlowNode {
public:
    static constexpr std::string_view ID = "EE_AddEventTagNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    void ChangeList(NodeCanvas& canvas) override;
};

class RemoveEventTagNode final : public EventTagFlowNode {
public:
    static constexpr std::string_view ID = "EE_RemoveEventTagNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    void ChangeList(NodeCanvas& canvas) override;
};

// Adds the node's authored tags, in order.
class AddEventTagListNode final : public EventTagFlowNode {
public:
    static constexpr std::string_view ID = "EE_AddEventTagListNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    void ChangeList(NodeCanvas& canvas) override;
};

class RemoveEventTagListNode final : public EventTagFlowNode {
public:
    static constexpr std::string_view ID = "EE_RemoveEventTagListNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    void ChangeList(NodeCanvas& canvas) override;
};

class ClearEventTagListNode final : public EventTagFlowNode {
public:
    static constexpr std::string_view ID = "EE_ClearEventTagListNode";
    const NodeLayout* Layout() const override;
    std::string_view GetID() const override { return ID; }

private:
    void ChangeList(NodeCanvas& canvas) override;
};

// Serves its authored tag on output 0.
class EventTagNode final : public EventNode {
protected:
    void CopyAuthoredFields(const Node& from) override;

public:
    static constexpr std::string_view ID = "EE_EventTagNode";
    const NodeLayout* Layout() const override;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    EventTag* _tag = nullptr;
};

// Serves its authored tag list on output 0.
class EventTagListNode final : public EventNode {
protected:
    void CopyAuthoredFields(const Node& from) override;

public:
    static constexpr std::string_view ID = "EE_EventTagListNode";
    const NodeLayout* Layout() const override;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    EventTagList* _tagList = nullptr;
};

// Whether the tag of input 0 is on the list of input 1, the authored ones
// while the inputs are unconnected.
class IsEventTagOnListNode final : public EventNode {
protected:
    void CopyAuthoredFields(const Node& from) override;

public:
    static constexpr std::string_view ID = "EE_IsEventTagOnListNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t EVENT_INPUT_INDEX = 0;
    static constexpr int32_t EVENT_TAG_LIST_INPUT_INDEX = 1;
    static constexpr int32_t RESULT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    EventTag* _tag = nullptr;
    EventTagList* _tagList = nullptr;
};

} // namespace quelvar
