#pragma once

#include "nodes/world/ResourceNodes.h"
#include "survival/crafting/EPlannedCraftingAction.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class IItem;

// Outputs 0-2: the amounts, 3-5: the resources of the first three entries of
// the cost the authored action puts on the "Item".
class GetCraftingOperationResourcesValues final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_GetCraftingOperationResourcesValues";
    static constexpr int32_t ITEM_INPUT_INDEX = 0;
    static constexpr int32_t SHOWN_ENTRIES = 3;

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    IItem* _item = nullptr;
    EPlannedCraftingAction _craftingAction = EPlannedCraftingAction::NONE;
};

class IsCraftingOngoingNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_IsCraftingOngoingNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Whether the workshop's job of one kind (in progress, or planned for tonight)
// is the authored action on the "Item"; no item matches a system job.
template <bool Ongoing> class ItemCraftingStateNode final : public ResourceNode {
public:
    static constexpr std::string_view ID =
        Ongoing ? "EE_IsItemCraftingOngoingNode" : "EE_IsItemCraftingPlannedNode";
    static constexpr int32_t ITEM_INPUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    EPlannedCraftingAction _craftingAction = EPlannedCraftingAction::NONE;
    IItem* _item = nullptr;
};

using IsItemCraftingOngoing = ItemCraftingStateNode<true>;
using IsItemCraftingPlanned = ItemCraftingStateNode<false>;

template <> const NodeLayout* ItemCraftingStateNode<true>::Layout() const;
template <> const NodeLayout* ItemCraftingStateNode<false>::Layout() const;

} // namespace quelvar
