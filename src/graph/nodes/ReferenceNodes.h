#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetReader.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class NodeFunction;

// Output 0 hands out the one asset the author chose; none when none was
// chosen, which is the reader's to judge.
template <typename Kind, typename Asset> class AssetReferenceNode : public Kind {
public:
    static constexpr int32_t OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas&) final {
        if (outputIndex != OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, this->GetID());
        return NodeValue(_asset);
    }
    void LoadFields(platform::AssetReader& reader) final { reader.Reference(_field, _asset); }

protected:
    explicit AssetReferenceNode(std::string_view field) : _field(field) {}
    // A copy refers to no asset until the author chooses one.
    void CopyAuthoredFields(const Node&) final {}

private:
    std::string_view _field;
    Asset* _asset = nullptr;
};

class ExpeditionEventNode final : public AssetReferenceNode<EventNode, ExpeditionEvent> {
public:
    static constexpr std::string_view ID = "EE_ExpeditionEventNode";
    const NodeLayout* Layout() const override;

    ExpeditionEventNode() : AssetReferenceNode("_event") {}
    std::string_view GetID() const override { return ID; }
};

class SurvivalEventNode final : public AssetReferenceNode<EventNode, SurvivalEvent> {
public:
    static constexpr std::string_view ID = "EE_SurvivalEventNode";
    const NodeLayout* Layout() const override;

    SurvivalEventNode() : AssetReferenceNode("_event") {}
    std::string_view GetID() const override { return ID; }
};

// Output 0 serves the survival run's day counter (not the caption's day),
// read from the scene's end-of-day manager; without one the pull fails.
class GetCurrentDayNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "GE_GetCurrentDayNode";
    const NodeLayout* Layout() const override;
    static constexpr int32_t OUTPUT_DAY_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 hands out the sub-graph the author chose; without one it fails.
class GetFunctionNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EE_GetFunctionNode";
    static constexpr int32_t OUTPUT_INDEX = 0;
    static constexpr std::string_view NO_FUNCTION_MESSAGE = "No function provided for Get Function Node!";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

    NodeFunction* Function() const { return _function; }
    // The function's name; without one it fails.
    std::string ToString() const override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    NodeFunction* _function = nullptr;
};

} // namespace quelvar
