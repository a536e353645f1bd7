#pragma once

#include "nodes/world/ResourceNodes.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class IItem;

// Hands out one property of the item on "Item" per pull; the input is read
// first. Durability, damage and amount have answers for every kind and for
// no item; the other outputs need an item.
class BreakItemNodeBase : public ResourceNode {
public:
    static constexpr int32_t ITEM_INPUT_INDEX = 0;
    static constexpr int32_t NAME_OUTPUT_INDEX = 0;
    static constexpr int32_t IS_AVAILABLE_OUTPUT_INDEX = 1;
    static constexpr int32_t IS_ON_EXPEDITION_OUTPUT_INDEX = 2;
    static constexpr int32_t ACTUAL_LEVEL_OUTPUT_INDEX = 3;
    static constexpr int32_t IS_MAX_LEVEL_OUTPUT_INDEX = 4;
    static constexpr int32_t DURABILITY_OUTPUT_INDEX = 5;
    static constexpr int32_t IS_DAMAGE_OUTPUT_INDEX = 6;
    static constexpr int32_t AMOUNT_OUTPUT_INDEX = 7;
    static constexpr int32_t ICON_TERM_OUTPUT_INDEX = 8;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) final;

protected:
    explicit BreakItemNodeBase(int32_t outputCount) : _outputCount(outputCount) {}

private:
    int32_t _outputCount;
    IItem* _item = nullptr;
};

class BreakItemNode final : public BreakItemNodeBase {
public:
    static constexpr std::string_view ID = "EE_breakItemNode";
    BreakItemNode() : BreakItemNodeBase(9) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// The earlier form, without "Icon Term".
class BreakItemNodeLegacy final : public BreakItemNodeBase {
public:
    static constexpr std::string_view ID = "EE_breakItemNodeLegacy";
    BreakItemNodeLegacy() : BreakItemNodeBase(8) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

} // namespace quelvar
