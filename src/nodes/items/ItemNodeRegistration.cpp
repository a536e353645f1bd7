/*
 * Enters the node classes for items, food, resources and sounds into the registry it is given, in
 * a single call. Each class goes in under a string equal to its C++ class name. The strings are
 * literals, so renaming a class leaves its registered name as it was until the literal is edited
 * too. A new node class needs a line here as well as its Layout.
 */
#include "nodes/items/ItemNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/items/BreakItemNodes.h"
#include "nodes/items/ConsumableNode.h"
#include "nodes/items/FoodNodes.h"
#include "nodes/items/ItemInventoryNodes.h"
#include "nodes/items/ItemListNodes.h"
#include "nodes/items/ItemStateNodes.h"
#include "nodes/items/RandomItemNodes.h"
#include "nodes/items/ResourceValueNodes.h"
#include "nodes/items/SoundNodes.h"

namespace quelvar {

void RegisterItemNodeClasses(NodeRegistry& nodes) {
    // The three list nodes are registered one by one, but not their base ItemListFilterNode, which
    // is abstract and cannot be created.
    nodes.Register<GetItemsNode>("GetItemsNode");
    nodes.Register<GetEnabledItemsNode>("GetEnabledItemsNode");
    nodes.Register<GetDisabledItemsNode>("GetDisabledItemsNode");
    nodes.Register<GetItemNode>("GetItemNode");
    // The registered name is not the node's GetID(): this class is entered as
    // "AddItemToItemsListNode" while its ID is "EE_AddItemToDefaultItemList". Do not use one where
    // the other is expected.
    nodes.Register<AddItemToItemsListNode>("AddItemToItemsListNode");
    nodes.Register<GetRandomItemV2Node>("GetRandomItemV2Node");
    nodes.Register<GetRandomItemNode>("GetRandomItemNode");
    // Both forms of this node are registered, each under its own name, because their output lists
    // differ in length.
    nodes.Register<BreakItemNode>("BreakItemNode");
    nodes.Register<BreakItemNodeLegacy>("BreakItemNodeLegacy");
    nodes.Register<GetItemLevelNode>("GetItemLevelNode");
    nodes.Register<GetItemNameNode>("GetItemNameNode");
    nodes.Register<IsItemEnabledNode>("IsItemEnabledNode");
    nodes.Register<IsItemAvailableNode>("IsItemAvailableNode");
    nodes.Register<IsItemMaxLevelNode>("IsItemMaxLevelNode");
    nodes.Register<WasItemOnExpeditionNode>("WasItemOnExpeditionNode");
    nodes.Register<ChangeItemDurabilityNode>("ChangeItemDurabilityNode");
    nodes.Register<SetItemDurabilityNode>("SetItemDurabilityNode");
    nodes.Register<SetItemEnabledNode>("SetItemEnabledNode");
    nodes.Register<UpgradeItemNode>("UpgradeItemNode");
    nodes.Register<DowngradeItemNode>("DowngradeItemNode");
    nodes.Register<DecraftItemNode>("DecraftItemNode");
    nodes.Register<GetResourceNode>("GetResourceNode");
    nodes.Register<GetResourceValueNode>("GetResourceValueNode");
    nodes.Register<SetResourceValueNode>("SetResourceValueNode");
    nodes.Register<AddItemNode>("AddItemNode");
    nodes.Register<AddItemVisualNode>("AddItemVisualNode");
    nodes.Register<RemoveItemNode>("RemoveItemNode");
    nodes.Register<RemoveItemVisualNode>("RemoveItemVisualNode");
    nodes.Register<DamageItemNode>("DamageItemNode");
    nodes.Register<FixItemNode>("FixItemNode");
    nodes.Register<IsItemDamagedNode>("IsItemDamagedNode");
    nodes.Register<ConsumableNode>("ConsumableNode");
    nodes.Register<AddConsumableNode>("AddConsumableNode");
    nodes.Register<RemoveConsumableNode>("RemoveConsumableNode");
    nodes.Register<AddFoodNode>("AddFoodNode");
    nodes.Register<AddFoodVisualNode>("AddFoodVisualNode");
    // The three food removers share one title, so these names are what keeps them apart in the
    // registry.
    nodes.Register<RemoveFoodNode>("RemoveFoodNode");
    nodes.Register<RemoveFoodVerTwoNode>("RemoveFoodVerTwoNode");
    nodes.Register<RemoveFoodVisualNode>("RemoveFoodVisualNode");
    nodes.Register<GetAvailableFoodNode>("GetAvailableFoodNode");
    nodes.Register<GetAvailableConsumableNode>("GetAvailableConsumableNode");
    nodes.Register<GetAvailableConsumableNodeV2>("GetAvailableConsumableNodeV2");
    nodes.Register<GetTotalConsumptionNode>("GetTotalConsumptionNode");
    nodes.Register<PlaySoundNode>("PlaySoundNode");
    nodes.Register<PlaySoundNodeV2>("PlaySoundNodeV2");
    nodes.Register<PlaySurvivalMusicNode>("PlaySurvivalMusicNode");
    nodes.Register<SetSoundSlotEventNode>("SetSoundSlotEventNode");
    nodes.Register<GetSoundSlotForCharacterNode>("GetSoundSlotForCharacterNode");
}

} // namespace quelvar
