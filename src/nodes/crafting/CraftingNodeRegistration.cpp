/*
 * Binds the crafting, ship-system and item-use node classes to the string names they go by in a
 * NodeRegistry. The caller owns the registry and passes it in; nothing is kept here. Each key
 * repeats the C++ class name and is separate from the class's ID constant: UseItemNode is
 * registered as "UseItemNode" while its ID is "EE_UseItemNode".
 */
#include "nodes/crafting/CraftingNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/crafting/CraftingActionNodes.h"
#include "nodes/crafting/CraftingQueryNodes.h"
#include "nodes/crafting/ItemUseNodes.h"
#include "nodes/crafting/SystemNodes.h"

namespace quelvar {

void RegisterCraftingNodeClasses(NodeRegistry& nodes) {
    nodes.Register<GetCraftingOperationResourcesValues>("GetCraftingOperationResourcesValues");
    nodes.Register<IsCraftingOngoingNode>("IsCraftingOngoingNode");
    // This name and the next are aliases of one template, ItemCraftingStateNode<true> and <false>,
    // so they register as two distinct types.
    nodes.Register<IsItemCraftingOngoing>("IsItemCraftingOngoing");
    nodes.Register<IsItemCraftingPlanned>("IsItemCraftingPlanned");
    nodes.Register<GetSystemNode>("GetSystemNode");
    nodes.Register<GetSystemLevelNode>("GetSystemLevelNode");
    nodes.Register<IsSystemAvailableNode>("IsSystemAvailableNode");
    nodes.Register<DisableSystemNode>("DisableSystemNode");
    nodes.Register<EnableSystemNode>("EnableSystemNode");
    nodes.Register<UpgradeSystemNode>("UpgradeSystemNode");
    nodes.Register<UseItemNode>("UseItemNode");
    nodes.Register<UseItemWithDurability>("UseItemWithDurability");
    nodes.Register<DowngradeSystemNode>("DowngradeSystemNode");
    nodes.Register<SetSystemLevelNode>("SetSystemLevelNode");
    nodes.Register<InterruptCraftingNode>("InterruptCraftingNode");
    nodes.Register<SkipDaysNode>("SkipDaysNode");
    nodes.Register<GetInterruptedCraftingOperationNode>("GetInterruptedCraftingOperationNode");
}

} // namespace quelvar
