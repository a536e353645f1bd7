#pragma once

#include "graph/runtime/RunStateNode.h"
#include "nodes/world/ResourceNodes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

class IItem;

// Draws one of the run's items of the kinds and availability asked for that
// is aboard and not excluded. Items passed on "Exclude Items List" stay
// excluded for the rest of the run; a new or loaded run starts again from the
// authored list.
class GetRandomItemV2Node final : public ResourceNode, public RunStateNode {
public:
    static constexpr std::string_view ID = "EE_GetRandomItemV2Node";
    static constexpr int32_t AVAILABLE_INPUT_INDEX = 0;
    static constexpr int32_t ITEM_INPUT_INDEX = 1;
    static constexpr int32_t REMEDIUM_INPUT_INDEX = 2;
    static constexpr int32_t CONSUMABLE_INPUT_INDEX = 3;
    static constexpr int32_t EXCLUDE_INPUT_INDEX = 4;
    static constexpr int32_t CHOSEN_ITEM_OUTPUT_INDEX = 0;
    static constexpr int32_t WAS_FOUND_OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    // The authored exclusions are bound by now.
    void NodeEnable() override { ResetRunState(); }

    bool IsItemExcluded(std::string_view itemId) const;

protected:
    void ResetRunState() override { _excludeItemsList = _authoredExclusions; }

private:
    void MergeExclusions(NodeCanvas& canvas);
    std::vector<IItem*> Candidates() const;

    bool _availableItems = false;
    bool _items = true;
    bool _remedium = true;
    bool _consumables = true;
    std::vector<IItem*> _excludeItemsList;
    std::vector<IItem*> _authoredExclusions;
};

// Draws one durable item: among those aboard when `_itemsOnShip` is set,
// else among those the player does not have.
class GetRandomItemNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_GetRandomItemNode";
    static constexpr int32_t ITEM_OUTPUT_INDEX = 0;
    static constexpr int32_t WAS_FOUND_OUTPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    int32_t GetCurrentNodeVersion() const override { return 2; }

protected:
    // A node stored under version 1 keeps its two outputs, in this order.
    void OnRecreate(NodeRect) override {
        RecreateOutput("Item", "Item");
        RecreateOutput("Was Item Found", "Bool");
    }

private:
    bool _itemsOnShip = false;
};

} // namespace quelvar
