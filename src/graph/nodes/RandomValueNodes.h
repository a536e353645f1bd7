#pragma once

#include "graph/events/EventNode.h"
#include "graph/nodes/NumericMode.h"
#include "graph/values/EValueType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar {

// Draws from the game's generator on every pull, whatever the output index.
// "Min" and "Max" are read into the mode's authored bounds with the field
// read, so a connected bound keeps its last pulled value. Int mode never
// draws the upper bound; float mode may draw either bound.
class GetRandomValueNode final : public EventNode {
public:
    static constexpr std::string_view ID = "GE_GetRandomValueNode";
    static constexpr int32_t MIN_INPUT_INDEX = 0;
    static constexpr int32_t MAX_INPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

    // Authoring: the mode and the port type of "Min", "Max" and "Random" the tool picked.
    void SetProperties(EValueType mode, std::string typeConnection);
    // Whether the ports must be built again: the mode changed, or the node is a fresh copy.
    bool ShouldCreateInputs();
    // Drops every port and its connections, then builds them again unless they are built.
    void CreateInputs();
    const PortBuilding& Ports() const { return _ports; }

protected:
    // The copy takes every authored field; the value ports follow the copied mode.
    void CopyAuthoredFields(const Node& from) override;

private:
    int32_t _minInt = 0;
    int32_t _maxInt = 0;
    float _minFloat = 0;
    float _maxFloat = 0;
    EValueType _type = EValueType::INT;
    PortBuilding _ports;
};

// Draws a float between "Min" and "Max" and snaps it down ("Floor") or up to
// steps of 1/_precision, on every pull and whatever the output index. Inputs
// are read into the authored fields with the field read.
class GetRandomRoundedValueNode final : public EventNode {
public:
    static constexpr std::string_view ID = "GE_GetRandomRoundedValueNode";
    static constexpr int32_t MIN_INPUT_INDEX = 0;
    static constexpr int32_t MAX_INPUT_INDEX = 1;
    static constexpr int32_t FLOOR_INPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

    // Authoring: only a fresh copy has its ports built again.
    bool ShouldCreateInputs();
    void CreateInputs();

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    float _minFloat = 0;
    float _maxFloat = 0;
    bool _floor = false;
    int32_t _precision = 0;
    PortBuilding _ports;
};

} // namespace quelvar
