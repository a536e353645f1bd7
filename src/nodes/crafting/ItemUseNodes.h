#pragma once

#include "nodes/world/ResourceNodes.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class IItem;

// Wears the "Item" out by one use and shows what was lost: a consumable or a
// lost item as a subtraction line, a newly damaged item as the damaged line.
class UseItemNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_UseItemNode";
    static constexpr int32_t ITEM_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;

private:
    IItem* _item = nullptr;
};

// A durable item loses a drawn durability in ["Min", "Max"); other kinds are used once.
class UseItemWithDurability final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_UseItemWithDurabailityNode";
    static constexpr int32_t ITEM_INPUT_INDEX = 1;
    static constexpr int32_t MIN_INPUT_INDEX = 2;
    static constexpr int32_t MAX_INPUT_INDEX = 3;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;

private:
    IItem* _item = nullptr;
    int32_t _min = 10;
    int32_t _max = 20;
};

} // namespace quelvar
