/*
 * Gives the item, food, resource and sound nodes their titles and ordered ports. Each Layout
 * builds one constant NodeLayout on its first call and returns its address, so all instances of a
 * class share it and no caller may free it. Inputs and outputs are numbered separately, each from
 * 0 in list order, and node code reaches them through constants such as ITEM_INPUT_INDEX, so
 * moving a port here means changing its constant too. On flow nodes "In" takes input 0, which puts
 * the data inputs at 1 and up. Several classes share a title, so a title does not identify a node.
 */
#include "graph/authoring/NodeLayout.h"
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

using namespace ports;

// Without inputs, nothing can be wired into this node. Its one output, at index 0, has the type
// name that the add and remove consumable nodes take at input 1 and the consumable value nodes at
// input 0.
const NodeLayout* ConsumableNode::Layout() const {
    static const NodeLayout layout{"Consumable Node", 180, 100, {Out("Value", "ConsumableRemedium")}};
    return &layout;
}

// The inputs count "In" 0, "Consumable object" 1, "Amount" 2 and "Show in Starlog" 3. Outputs
// start again at 0, so "Out" is 0 and "Current Amount" is 1 although they stand fifth and sixth in
// the list.
const NodeLayout* AddConsumableNode::Layout() const {
    static const NodeLayout layout{"Add Consumable",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Consumable object", "ConsumableRemedium"),
                                    In("Amount", "Float"), In("Show in Starlog", "Bool"), Out("Out", "Flow"),
                                    Out("Current Amount", "Float")}};
    return &layout;
}

const NodeLayout* AddFoodNode::Layout() const {
    static const NodeLayout layout{
        "Add Food Node",
        200,
        100,
        {MultiIn("In", "Flow"), In("Amount", "Float"), Out("Out", "Flow"), Out("Current Amount", "Float")}};
    return &layout;
}

// Carries the same title as AddFoodNode. "Show in Starlog" comes after "Amount", as input 2, so
// the ports both nodes have keep equal indexes: "Amount" is input 1, "Out" output 0 and "Current
// Amount" output 1.
const NodeLayout* AddFoodVisualNode::Layout() const {
    static const NodeLayout layout{"Add Food Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Amount", "Float"),
                                    In("Show in Starlog", "Bool"), Out("Out", "Flow"),
                                    Out("Current Amount", "Float")}};
    return &layout;
}

const NodeLayout* AddItemNode::Layout() const {
    static const NodeLayout layout{
        "Add Item", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// Only the item can be wired, at input 1. The list it is appended to has no port, because it is an
// authored field of the node.
const NodeLayout* AddItemToItemsListNode::Layout() const {
    static const NodeLayout layout{"Add Item To Default Item List",
                                   180,
                                   100,
                                   {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// The ports of AddItemNode with one more input at the end: "Item" stays at 1 and the new flag
// takes 2.
const NodeLayout* AddItemVisualNode::Layout() const {
    static const NodeLayout layout{
        "Add Item Visual",
        200,
        100,
        {MultiIn("In", "Flow"), In("Item", "Item"), In("Show in Starlog", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

// The first eight outputs match BreakItemNodeLegacy index for index, from "Name" at 0 to "Amount"
// at 7. "Icon Term" is added last, at 8; placed any earlier it would shift the outputs after it
// and the two nodes would no longer agree.
const NodeLayout* BreakItemNode::Layout() const {
    static const NodeLayout layout{"Break Item",
                                   180,
                                   155,
                                   {In("Item", "Item"), Out("Name", "LocalizedString"),
                                    Out("Is Available", "Bool"), Out("Is On Expedition", "Bool"),
                                    Out("Actual Level", "Int"), Out("Is max level", "Bool"),
                                    Out("Durability", "Int"), Out("Is damage", "Bool"), Out("Amount", "Int"),
                                    Out("Icon Term", "LocalizedString")}};
    return &layout;
}

// Has the title of BreakItemNode but ends at output 7, so an index of 8 has no port here.
const NodeLayout* BreakItemNodeLegacy::Layout() const {
    static const NodeLayout layout{
        "Break Item",
        180,
        155,
        {In("Item", "Item"), Out("Name", "LocalizedString"), Out("Is Available", "Bool"),
         Out("Is On Expedition", "Bool"), Out("Actual Level", "Int"), Out("Is max level", "Bool"),
         Out("Durability", "Int"), Out("Is damage", "Bool"), Out("Amount", "Int")}};
    return &layout;
}

// "Value" must stay the third input, since ReadSettings reads the change from SETTING_INPUT_INDEX,
// which is 2. The item port has the same type name as on SetItemEnabledNode, yet this node acts on
// the Item kind alone, so the layout does not tell which items it accepts.
const NodeLayout* ChangeItemDurabilityNode::Layout() const {
    static const NodeLayout layout{
        "Change item durabaility",
        200,
        100,
        {MultiIn("In", "Flow"), In("Item", "Item"), In("Value", "Int"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* DamageItemNode::Layout() const {
    static const NodeLayout layout{
        "Damage Item",
        200,
        100,
        {MultiIn("In", "Flow"), In("Item", "Item"), In("Show in starlog", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

// The inputs stop at 1 because this node does not override ReadSettings, whose default in
// ItemActionNode reads nothing.
const NodeLayout* DecraftItemNode::Layout() const {
    static const NodeLayout layout{
        "Decraft Item", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* DowngradeItemNode::Layout() const {
    static const NodeLayout layout{
        "Downgrade Item", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* FixItemNode::Layout() const {
    static const NodeLayout layout{
        "Fix Item", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* GetAvailableConsumableNode::Layout() const {
    static const NodeLayout layout{"Get Available Consumable",
                                   200,
                                   100,
                                   {In("Consumable object", "ConsumableRemedium"), Out("Value", "Float")}};
    return &layout;
}

// Adds "Planned consumption" as output 1 behind "Value", which keeps index 0 and type Float as in
// GetAvailableConsumableNode.
const NodeLayout* GetAvailableConsumableNodeV2::Layout() const {
    static const NodeLayout layout{"Get Available Consumable",
                                   200,
                                   100,
                                   {In("Consumable object", "ConsumableRemedium"), Out("Value", "Float"),
                                    Out("Planned consumption", "Float")}};
    return &layout;
}

const NodeLayout* GetAvailableFoodNode::Layout() const {
    static const NodeLayout layout{"Get Available Food", 200, 100, {Out("Value", "Float")}};
    return &layout;
}

// ItemListFilterNode fixes this order for its three subclasses: "Available" 0, "Items" 1, the
// remedium flag 2, "Consumables" 3 and the list at output 0. The index constants are shared, so a
// port moved here has to move in GetEnabledItemsNode and GetItemsNode as well.
const NodeLayout* GetDisabledItemsNode::Layout() const {
    static const NodeLayout layout{"Get Disabled Items",
                                   150,
                                   100,
                                   {In("Available", "Bool"), In("Items", "Bool"), In("Remediums", "Bool"),
                                    In("Consumables", "Bool"), Out("List", "CNE_List")}};
    return &layout;
}

const NodeLayout* GetEnabledItemsNode::Layout() const {
    static const NodeLayout layout{"Get Enabled Items",
                                   150,
                                   100,
                                   {In("Available", "Bool"), In("Items", "Bool"), In("Remediums", "Bool"),
                                    In("Consumables", "Bool"), Out("List", "CNE_List")}};
    return &layout;
}

// One output is all an ItemValueNode can serve: its GetValue throws for each output index but 0,
// so a second output added here would fail when pulled.
const NodeLayout* GetItemLevelNode::Layout() const {
    static const NodeLayout layout{"Get Item Level", 200, 100, {In("Item", "Item"), Out("Get Level", "Int")}};
    return &layout;
}

// "Upgraded" is input 1, as UPGRADED_INPUT_INDEX says, and is pulled after the item because
// ItemValueNode calls ReadSettings second.
const NodeLayout* GetItemNameNode::Layout() const {
    static const NodeLayout layout{
        "Get Item Name",
        200,
        100,
        {In("Item", "Item"), In("Upgraded", "Bool"), Out("Get Name", "LocalizedString")}};
    return &layout;
}

// A source without inputs: the item is authored on the node, and "Out" at index 0 is
// OUT_OUTPUT_INDEX.
const NodeLayout* GetItemNode::Layout() const {
    static const NodeLayout layout{"Get Item", 150, 90, {Out("Out", "Item")}};
    return &layout;
}

// Offers no port for the enabled flag, since this node keeps enabled and disabled items alike; the
// four inputs are the same filters as on its sibling nodes.
const NodeLayout* GetItemsNode::Layout() const {
    static const NodeLayout layout{"Get Items",
                                   150,
                                   100,
                                   {In("Available", "Bool"), In("Items", "Bool"), In("Redemiums", "Bool"),
                                    In("Consumables", "Bool"), Out("List", "CNE_List")}};
    return &layout;
}

// The outputs are the item at 0 and the found flag at 1. Without inputs, a graph cannot wire in
// any limit on the choice.
const NodeLayout* GetRandomItemNode::Layout() const {
    static const NodeLayout layout{
        "Get Random Item", 180, 120, {Out("Item", "Item"), Out("Was Item Found", "Bool")}};
    return &layout;
}

// Adds four Bool inputs at 0 to 3 and the list of excluded items at 4. The outputs keep the
// positions they have in GetRandomItemNode, item at 0 and found flag at 1, though output 0 has
// another name.
const NodeLayout* GetRandomItemV2Node::Layout() const {
    static const NodeLayout layout{
        "Get Random Item",
        180,
        120,
        {In("Availables Items", "Bool"), In("Item", "Bool"), In("Remedium", "Bool"), In("Consumable", "Bool"),
         In("Exclude Items List", "CNE_List"), Out("Chosen Item", "Item"), Out("Was Item Found", "Bool")}};
    return &layout;
}

// The "Resources" type of this output is the one GetResourceValueNode takes at input 0 and
// SetResourceValueNode at input 1; the index differs because the latter has a flow port first.
const NodeLayout* GetResourceNode::Layout() const {
    static const NodeLayout layout{"Get Resource Node", 200, 100, {Out("Resource", "Resources")}};
    return &layout;
}

const NodeLayout* GetResourceValueNode::Layout() const {
    static const NodeLayout layout{
        "Get Resource Value", 200, 100, {In("Resource", "Resources"), Out("Value", "Int")}};
    return &layout;
}

const NodeLayout* GetSoundSlotForCharacterNode::Layout() const {
    static const NodeLayout layout{
        "Get sound slot for char", 200, 100, {In("Character", "Character"), Out("Sound slot", "SoundSlot")}};
    return &layout;
}

// The two outputs differ in type: index 0 is an Int and index 1 a Float, so swapping them would
// change the type found at each index as well as its meaning.
const NodeLayout* GetTotalConsumptionNode::Layout() const {
    static const NodeLayout layout{"Get Total Consumption",
                                   200,
                                   100,
                                   {In("Consumable", "ConsumableRemedium"), Out("Total Rationioned", "Int"),
                                    Out("Total Consumed", "Float")}};
    return &layout;
}

const NodeLayout* IsItemAvailableNode::Layout() const {
    static const NodeLayout layout{
        "Is Item Available", 200, 100, {In("Item", "Item"), Out("Is Available", "Bool")}};
    return &layout;
}

const NodeLayout* IsItemDamagedNode::Layout() const {
    static const NodeLayout layout{
        "Is Item Damaged", 200, 100, {In("Item", "Item"), Out("Is Damaged", "Bool")}};
    return &layout;
}

const NodeLayout* IsItemEnabledNode::Layout() const {
    static const NodeLayout layout{
        "Is Item Enabled", 200, 100, {In("Item", "Item"), Out("Is Enabled", "Bool")}};
    return &layout;
}

const NodeLayout* IsItemMaxLevelNode::Layout() const {
    static const NodeLayout layout{"Is Max Level", 200, 100, {In("Item", "Item"), Out("Result", "Bool")}};
    return &layout;
}

// The one flow node here whose "In" is declared with In; the others use MultiIn. Apart from that
// its title and ports equal those of PlaySoundNodeV2, so keep the difference when editing either.
const NodeLayout* PlaySoundNode::Layout() const {
    static const NodeLayout layout{"Play Sound", 200, 100, {In("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* PlaySoundNodeV2::Layout() const {
    static const NodeLayout layout{"Play Sound", 200, 100, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

// Flow ports alone: nothing about the music can be wired in from the graph.
const NodeLayout* PlaySurvivalMusicNode::Layout() const {
    static const NodeLayout layout{
        "Play Survival Music", 200, 100, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

// Takes the same four inputs as AddConsumableNode, at the same indexes, and adds "Is Operation
// Finished" as output 2 after "Current Amount" at 1.
const NodeLayout* RemoveConsumableNode::Layout() const {
    static const NodeLayout layout{"Remove Consumable",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Consumable object", "ConsumableRemedium"),
                                    In("Amount", "Float"), In("Show in Starlog", "Bool"), Out("Out", "Flow"),
                                    Out("Current Amount", "Float"), Out("Is Operation Finished", "Bool")}};
    return &layout;
}

const NodeLayout* RemoveFoodNode::Layout() const {
    static const NodeLayout layout{
        "Remove Food Node",
        200,
        100,
        {MultiIn("In", "Flow"), In("Amount", "Float"), Out("Out", "Flow"), Out("Current Amount", "Float")}};
    return &layout;
}

// Extends RemoveFoodNode at the end of its outputs: "Out" 0 and "Current Amount" 1 stay, and "Is
// Operation Finished" becomes 2. The title is the same for both and for RemoveFoodVisualNode.
const NodeLayout* RemoveFoodVerTwoNode::Layout() const {
    static const NodeLayout layout{"Remove Food Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Amount", "Float"), Out("Out", "Flow"),
                                    Out("Current Amount", "Float"), Out("Is Operation Finished", "Bool")}};
    return &layout;
}

// Has the outputs of RemoveFoodVerTwoNode and one more input, "Show in Starlog" at 2. The flag
// stands before the outputs in the list, but that does not move them, as they have their own
// count.
const NodeLayout* RemoveFoodVisualNode::Layout() const {
    static const NodeLayout layout{"Remove Food Node",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Amount", "Float"),
                                    In("Show in Starlog", "Bool"), Out("Out", "Flow"),
                                    Out("Current Amount", "Float"), Out("Is Operation Finished", "Bool")}};
    return &layout;
}

const NodeLayout* RemoveItemNode::Layout() const {
    static const NodeLayout layout{
        "Remove Item", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* RemoveItemVisualNode::Layout() const {
    static const NodeLayout layout{
        "Remove Item Visual",
        200,
        100,
        {MultiIn("In", "Flow"), In("Item", "Item"), In("Show in Starlog", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

// Same ports as ChangeItemDurabilityNode, but "Value" means something else: here it is the new
// durability, there an amount added to the old one.
const NodeLayout* SetItemDurabilityNode::Layout() const {
    static const NodeLayout layout{
        "Set Item durabaility",
        200,
        100,
        {MultiIn("In", "Flow"), In("Item", "Item"), In("Value", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// "Value to Set" is input 2, the slot ItemActionNode reserves for a setting, and feeds a bool, so
// its type has to stay "Bool".
const NodeLayout* SetItemEnabledNode::Layout() const {
    static const NodeLayout layout{
        "Set Item Enabled",
        200,
        100,
        {MultiIn("In", "Flow"), In("Item", "Item"), In("Value to Set", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* SetResourceValueNode::Layout() const {
    static const NodeLayout layout{
        "Set Resource Value",
        200,
        100,
        {MultiIn("In", "Flow"), In("Resource", "Resources"), In("Value", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// Input 1 has the type that GetSoundSlotForCharacterNode puts out. The event is a plain String at
// input 2.
const NodeLayout* SetSoundSlotEventNode::Layout() const {
    static const NodeLayout layout{"Set sound slot",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Sound slot", "SoundSlot"),
                                    In("Event to set", "String"), Out("Out", "Flow")}};
    return &layout;
}

// The choice to repair a damaged item first has no port; it is loaded with the node as
// `_upgradeDamagedItem`, so a graph cannot change it by wiring.
const NodeLayout* UpgradeItemNode::Layout() const {
    static const NodeLayout layout{
        "Upgrade Item", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* WasItemOnExpeditionNode::Layout() const {
    static const NodeLayout layout{
        "Was Item On Expedition", 200, 100, {In("Item", "Item"), Out("Was on expedition", "Bool")}};
    return &layout;
}

} // namespace quelvar
