/*
 * Carries out the item actions of a graph: adding, removing, damaging and repairing, plus a query
 * for damage. Each node supplies hooks to its base: LoadFields takes the authored switch,
 * ReadSettings refreshes it from the input, and Act changes the item and shows a line. Ownership
 * is tested before or after the change depending on the node, and that order decides whether a
 * line appears.
 */
#include "nodes/items/ItemInventoryNodes.h"

#include "graph/runtime/CraftingManagerService.h"
#include "nodes/items/ItemAccess.h"
#include "survival/crafting/EPlannedCraftingAction.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/Item.h"

namespace quelvar {

namespace {

constexpr float ONE_ITEM = 1;

bool IsOwned(const IItem& item) {
    return item.BaseRuntimeData().IsAvailable();
}

} // namespace

void AddItemNodeBase::LoadFields(platform::AssetReader& reader) {
    ItemActionNode::LoadFields(reader);
    if (_hasStarlogSwitch) _showStarlogGraphic = reader.Optional<bool>("_showStarlogGraphic", true);
}

void AddItemNodeBase::ReadSettings(NodeCanvas& canvas) {
    if (_hasStarlogSwitch) GetInputValue(Input(SETTING_INPUT_INDEX), _showStarlogGraphic, canvas);
}

void AddItemNodeBase::ShowAdded(IItem& item, NodeCanvas& canvas) const {
    // Nodes without the switch neither load nor pull this field, so it keeps its initial true and
    // they show the line.
    if (_showStarlogGraphic)
        LinesOf(GetID()).DisplayTextIconContent(&canvas, ETextIconContentType::ADDITION, ONE_ITEM, item,
                                                false);
}

void AddItemNodeBase::Act(IItem& item, NodeCanvas& canvas) {
    ICraftingManagerService* crafting = CraftingManagerService::Find();
    const bool consumable = IsConsumable(item);
    // The null test comes first so that the service is not called when there is none. Consumables
    // take this branch even while crafting is going on.
    if (!crafting || !crafting->IsCraftingOngoing() || consumable) {
        // Ownership has to be read before Add, which may change it. A consumable gets its line
        // even when some is already owned.
        if (consumable || !IsOwned(item)) ShowAdded(item, canvas);
        item.Add();
    } else if (crafting->InterruptCraftingIfOngoing(item)) {
        // Read only after the interruption has succeeded, as it tells which job was stopped. An
        // action not listed here adds nothing and shows nothing, yet the item is still recorded
        // below.
        switch (crafting->GetInterruptedOperation()) {
        case EPlannedCraftingAction::CRAFT:
        case EPlannedCraftingAction::RECYCLE:
        case EPlannedCraftingAction::REPAIR:
            ShowAdded(item, canvas);
            item.Add();
            break;
        case EPlannedCraftingAction::UPGRADE:
            // The job's upgrade is undone: the item stays as it was.
            ShowAdded(item, canvas);
            break;
        default:
            break;
        }
    } else {
        // Crafting is going on but was not interrupted for this item, so the plain rule for
        // non-consumables applies.
        if (!IsOwned(item)) ShowAdded(item, canvas);
        item.Add();
    }
    RecordCollected(item, canvas);
}

void RemoveItemNode::Act(IItem& item, NodeCanvas& canvas) {
    // Tested before Remove, while the item still counts as owned. Remove itself is called for an
    // item not owned too.
    if (IsOwned(item))
        LinesOf(GetID()).DisplayTextIconContent(&canvas, ETextIconContentType::SUBTRACTION, ONE_ITEM, item,
                                                false);
    item.Remove();
}

void RemoveItemVisualNode::LoadFields(platform::AssetReader& reader) {
    ItemActionNode::LoadFields(reader);
    _showStarlogGraphic = reader.Optional<bool>("_showStarlogGraphic", true);
}

void RemoveItemVisualNode::ReadSettings(NodeCanvas& canvas) {
    GetInputValue(Input(SETTING_INPUT_INDEX), _showStarlogGraphic, canvas);
}

void RemoveItemVisualNode::Act(IItem& item, NodeCanvas&) {
    if (IsOwned(item) && _showStarlogGraphic) {
        LinesOf(GetID()).DisplayTextIconContent(ParentEvent(), ETextIconContentType::SUBTRACTION, ONE_ITEM,
                                                item, false);
    }
    item.Remove();
}

void DamageItemNode::LoadFields(platform::AssetReader& reader) {
    ItemActionNode::LoadFields(reader);
    _showInStarlog = reader.Optional<bool>("_showInStarlog", true);
}

void DamageItemNode::ReadSettings(NodeCanvas& canvas) {
    GetInputValue(Input(SETTING_INPUT_INDEX), _showInStarlog, canvas);
}

void DamageItemNode::Act(Item& item, NodeCanvas&) {
    item.SetDamage();
    // Ownership is tested after the damage, so an item lost through SetDamage gets no line.
    if (IsOwned(item) && _showInStarlog)
        LinesOf(GetID()).DisplayTextIconContent(ParentEvent(), true, item, false);
}

void FixItemNode::Act(Item& item, NodeCanvas&) {
    item.Repair();
}

NodeValue IsItemDamagedNode::Answer(Item& item) const {
    return item.IsDamaged();
}

} // namespace quelvar
