/*
 * Declares three resource nodes: two answer value requests through GetValue, while the third acts
 * when the flow reaches its Execute. Each holds a plain pointer to its resource, null until one is
 * loaded or pulled.
 */
#pragma once

#include "graph/events/EventNodeKinds.h"
#include "nodes/world/ResourceNodes.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Resource;

// Hands out its authored resource (none when it has none).
class GetResourceNode final : public CalculationNode {
public:
    static constexpr std::string_view ID = "EE_GetResourceNode";
    static constexpr int32_t RESOURCE_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    Resource* _value = nullptr;
};

// The whole amount held, reservations included.
class GetResourceValueNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_GetResourceValueNode";
    static constexpr int32_t RESOURCE_INPUT_INDEX = 0;
    // Inputs and outputs are numbered separately, so this 0 does not clash with the resource
    // input's 0.
    static constexpr int32_t VALUE_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    Resource* _resource = nullptr;
};

// Sets the amount held, within the store's bounds; the reservation stays. No line.
class SetResourceValueNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_SetResourceValueNode";
    // Value inputs start at 1 here, unlike in the reading node. The numbers have to agree with the
    // order of the input ports in Layout(), so a port moved there needs its index changed here.
    static constexpr int32_t RESOURCE_INPUT_INDEX = 1;
    static constexpr int32_t VALUE_INPUT_INDEX = 2;
    static constexpr int32_t OUT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    Resource* _resource = nullptr;
    // Holds the loaded amount and is also where the pulled one is written. With neither given, the
    // node sets the resource to 0.
    int32_t _value = 0;
};

} // namespace quelvar
