#pragma once

#include "nodes/world/ResourceNodes.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class IItem;
class ItemList;

// Lists the run's items, in item-list order, whose availability equals
// "Available" and whose kind is asked for; the subclasses also filter by the
// enabled flag. A new untyped list at every pull.
class ItemListFilterNode : public ResourceNode {
public:
    static constexpr int32_t AVAILABLE_INPUT_INDEX = 0;
    static constexpr int32_t ITEMS_INPUT_INDEX = 1;
    static constexpr int32_t REMEDIUMS_INPUT_INDEX = 2;
    static constexpr int32_t CONSUMABLES_INPUT_INDEX = 3;
    static constexpr int32_t LIST_OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) final;

protected:
    virtual bool KeepsEnabledFlag(bool enabled) const = 0;
    // The copy takes the four flags; a Get Items copy only "Available".
    void CopyAuthoredFields(const Node& from) override;
    void CopyFlags(const ItemListFilterNode& from, bool availableOnly);

private:
    bool _available = true;
    bool _includeItems = true;
    bool _includeRemedium = true;
    bool _includeConsumable = false;
};

class GetItemsNode final : public ItemListFilterNode {
public:
    static constexpr std::string_view ID = "GE_GetItemsNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool KeepsEnabledFlag(bool) const override { return true; }
    void CopyAuthoredFields(const Node& from) override {
        CopyFlags(static_cast<const ItemListFilterNode&>(from), true);
    }
};

class GetEnabledItemsNode final : public ItemListFilterNode {
public:
    static constexpr std::string_view ID = "GE_GetEnabledItemsNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool KeepsEnabledFlag(bool enabled) const override { return enabled; }
};

class GetDisabledItemsNode final : public ItemListFilterNode {
public:
    static constexpr std::string_view ID = "GE_GetDisabledItemsNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool KeepsEnabledFlag(bool enabled) const override { return !enabled; }
};

// Hands out its authored item.
class GetItemNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_GetItemNode";
    static constexpr const char* NO_ITEM_ERROR = "No item provided for Get Item Node!";
    static constexpr int32_t OUT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    IItem* _item = nullptr;
};

// Appends "Item" to its authored list, which may be the run's own item list.
class AddItemToItemsListNode final : public ResourceNode {
public:
    static constexpr std::string_view ID = "EE_AddItemToDefaultItemList";
    static constexpr int32_t ITEM_INPUT_INDEX = 1;
    static constexpr int32_t OUT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The copy takes the item, not the list.
    void CopyAuthoredFields(const Node& from) override;

private:
    IItem* _item = nullptr;
    ItemList* _itemList = nullptr;
};

} // namespace quelvar
