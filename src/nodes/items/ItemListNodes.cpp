/*
 * Supplies nodes that filter the game's items into a list, hand out one authored item, and append
 * an item to an item list. The filter pulls its four flags into fields, walks the item manager's
 * list and returns a new list, leaving the source untouched. The appending node instead changes
 * the referenced list in place before the flow goes on. The copy methods carry authored fields
 * from one node to another of the same type.
 */
#include "nodes/items/ItemListNodes.h"

#include "graph/errors/Require.h"
#include "nodes/items/ItemAccess.h"
#include "platform/assets/AssetReader.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"

#include <stdexcept>

namespace quelvar {

NodeValue ItemListFilterNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != LIST_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(AVAILABLE_INPUT_INDEX), _available, canvas);
    GetInputValue(Input(ITEMS_INPUT_INDEX), _includeItems, canvas);
    GetInputValue(Input(REMEDIUMS_INPUT_INDEX), _includeRemedium, canvas);
    GetInputValue(Input(CONSUMABLES_INPUT_INDEX), _includeConsumable, canvas);
    std::vector<IItem*> kept;
    for (IItem* item : ItemsOf(GetID()).GetItemList().Items) {
        // The flag has to match exactly: with _available false the result holds only items that
        // are not available, not all of them.
        if (!item || item->BaseRuntimeData().IsAvailable() != _available) continue;
        if (!KeepsEnabledFlag(item->BaseRuntimeData().IsEnabled())) continue;
        // One matching kind is enough; with all three switches off the list comes out empty.
        if ((_includeItems && IsDurable(*item)) || (_includeRemedium && IsRemedy(*item)) ||
            (_includeConsumable && IsConsumable(*item))) {
            kept.push_back(item);
        }
    }
    return NewItemList(kept);
}

void ItemListFilterNode::LoadFields(platform::AssetReader& reader) {
    _available = reader.Optional<bool>("_available", true);
    _includeItems = reader.Optional<bool>("_includeItems", true);
    _includeRemedium = reader.Optional<bool>("_includeRemedium", true);
    // Consumables are the one kind left out when the field is missing.
    _includeConsumable = reader.Optional<bool>("_includeConsumable", false);
}

NodeValue GetItemNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Throws on a missing item instead of passing a null on to the consumer.
    if (!_item) throw std::runtime_error(NO_ITEM_ERROR);
    return NodeValue(_item);
}

void GetItemNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_item", _item);
}

void AddItemToItemsListNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
    // The list never gets an empty entry.
    IItem& item = Require(_item, GetID(), "an item");
    // There is no check for duplicates, so running the node twice with the same item adds it
    // twice. The list stores the pointer, not a copy of the item.
    Require(_itemList, GetID(), "an item list").Items.push_back(&item);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUT_OUTPUT_INDEX, canvas);
}

void AddItemToItemsListNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_item", _item);
    reader.Reference("_itemList", _itemList);
}

void ItemListFilterNode::CopyAuthoredFields(const Node& from) {
    // The static_cast is unchecked, so the caller must pass a node of this type.
    CopyFlags(static_cast<const ItemListFilterNode&>(from), false);
}

void ItemListFilterNode::CopyFlags(const ItemListFilterNode& from, bool availableOnly) {
    _available = from._available;
    // With availableOnly set, the three kind switches keep the values this node already has.
    if (availableOnly) return;
    _includeItems = from._includeItems;
    _includeRemedium = from._includeRemedium;
    _includeConsumable = from._includeConsumable;
}

void GetItemNode::CopyAuthoredFields(const Node& from) {
    _item = static_cast<const GetItemNode&>(from)._item;
}

void AddItemToItemsListNode::CopyAuthoredFields(const Node& from) {
    _item = static_cast<const AddItemToItemsListNode&>(from)._item;
}

} // namespace quelvar
