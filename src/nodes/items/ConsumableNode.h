/*
 * Defines a calculation node that refers to one consumable, adding only an ID, a layout and the
 * field name "_consumable" to what the AssetReferenceNode base provides.
 */
#pragma once

#include "graph/nodes/ReferenceNodes.h"
#include "survival/items/ConsumableRemedium.h"

#include <string_view>

namespace quelvar {

class ConsumableNode final : public AssetReferenceNode<CalculationNode, ConsumableRemedium> {
public:
    // Spelled so in the authored graphs.
    static constexpr std::string_view ID = "EE_ConsumablelNode";
    const NodeLayout* Layout() const override;

    ConsumableNode() : AssetReferenceNode("_consumable") {}
    std::string_view GetID() const override { return ID; }
};

} // namespace quelvar
