/*
 * Describes the title, size and ports of each crafting and system node for the authoring tool.
 * Each Layout builds its description once, on the first call, and returns a pointer to that same
 * static object, so callers may keep it but don't own it. Port order matters: nodes address ports
 * by index, counted separately for inputs and outputs, so moving or inserting a port shifts those
 * behind it.
 */
#include "graph/authoring/NodeLayout.h"
#include "nodes/crafting/CraftingActionNodes.h"
#include "nodes/crafting/CraftingQueryNodes.h"
#include "nodes/crafting/ItemUseNodes.h"
#include "nodes/crafting/SystemNodes.h"

namespace quelvar {

using namespace ports;

// The only system node here that also takes texts, a title and a description, both after the
// system at inputs 2 and 3.
const NodeLayout* DisableSystemNode::Layout() const {
    static const NodeLayout layout{"Disable System",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Ship System", "ShipSystem"),
                                    In("Title", "LocalizedString"), In("Description", "LocalizedString"),
                                    Out("Out", "Flow")}};
    return &layout;
}

// Has the same ports as Enable System and Upgrade System; only the title differs.
const NodeLayout* DowngradeSystemNode::Layout() const {
    static const NodeLayout layout{
        "Downgrade system",
        200,
        100,
        {MultiIn("In", "Flow"), In("Ship System", "ShipSystem"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* EnableSystemNode::Layout() const {
    static const NodeLayout layout{
        "Enable System",
        200,
        100,
        {MultiIn("In", "Flow"), In("Ship System", "ShipSystem"), Out("Out", "Flow")}};
    return &layout;
}

// There is no flow port, so this node is only asked for values. Outputs 0 to 2 are the numbers and
// 3 to 5 the resources, in the same order. The labels repeat, so only index and type tell
// "Resource 1" at output 0 from the one at output 3.
const NodeLayout* GetCraftingOperationResourcesValues::Layout() const {
    static const NodeLayout layout{"Get Crafting Operation Resources Values",
                                   200,
                                   100,
                                   {In("Item", "Item"), Out("Resource 1", "Int"), Out("Resource 2", "Int"),
                                    Out("Resource 3", "Int"), Out("Resource 1", "Resources"),
                                    Out("Resource 2", "Resources"), Out("Resource 3", "Resources")}};
    return &layout;
}

// The single output is index 0, the only one this node's GetValue accepts.
const NodeLayout* GetInterruptedCraftingOperationNode::Layout() const {
    static const NodeLayout layout{"Get Interrupted Crafting Operation", 200, 100, {Out("String", "String")}};
    return &layout;
}

const NodeLayout* GetSystemLevelNode::Layout() const {
    static const NodeLayout layout{
        "Get System Level", 200, 100, {In("Get System Level", "ShipSystem"), Out("Level", "Int")}};
    return &layout;
}

const NodeLayout* GetSystemNode::Layout() const {
    static const NodeLayout layout{
        "Get System", 200, 100, {In("Get System", "ShipSystem"), Out("Ship System", "ShipSystem")}};
    return &layout;
}

const NodeLayout* InterruptCraftingNode::Layout() const {
    static const NodeLayout layout{
        "Interrupt crafting", 200, 100, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

// Has no input, so the question is about the workshop as a whole and not one item.
const NodeLayout* IsCraftingOngoingNode::Layout() const {
    static const NodeLayout layout{"Is Crafting Ongoing", 200, 100, {Out("Is Crafting Ongoing", "Bool")}};
    return &layout;
}

// Each state of the template needs its own layout, so both are written as full specializations.
// These are ordinary functions and not inline, so they must be defined in one source file only.
// This one shares its title with IsCraftingOngoingNode and is told apart by its "Item" input.
template <> const NodeLayout* ItemCraftingStateNode<true>::Layout() const {
    static const NodeLayout layout{
        "Is Crafting Ongoing", 200, 100, {In("Item", "Item"), Out("Is Item Crafting Ongoing", "Bool")}};
    return &layout;
}

template <> const NodeLayout* ItemCraftingStateNode<false>::Layout() const {
    static const NodeLayout layout{
        "Is Item Crafting Planned", 200, 100, {In("Item", "Item"), Out("Is Item Crafting Planned", "Bool")}};
    return &layout;
}

const NodeLayout* IsSystemAvailableNode::Layout() const {
    static const NodeLayout layout{
        "Is System Available", 200, 100, {In("Ship System", "ShipSystem"), Out("Is Available", "Bool")}};
    return &layout;
}

// "Level" comes after the flow and the system, which makes it input 2.
const NodeLayout* SetSystemLevelNode::Layout() const {
    static const NodeLayout layout{
        "Set system level",
        200,
        100,
        {MultiIn("In", "Flow"), In("Ship System", "ShipSystem"), In("Level", "Int"), Out("Out", "Flow")}};
    return &layout;
}

// "Days To Skip" must stay the second input, since SkipDaysNode reads it at DAYS_INPUT_INDEX,
// which is 1; input 0 is the flow.
const NodeLayout* SkipDaysNode::Layout() const {
    static const NodeLayout layout{
        "Skip days", 200, 100, {MultiIn("In", "Flow"), In("Days To Skip", "Int"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* UpgradeSystemNode::Layout() const {
    static const NodeLayout layout{
        "Upgrade System",
        200,
        100,
        {MultiIn("In", "Flow"), In("Ship System", "ShipSystem"), Out("Out", "Flow")}};
    return &layout;
}

// The title ends in a space, the only difference from the title of UseItemWithDurability.
const NodeLayout* UseItemNode::Layout() const {
    static const NodeLayout layout{
        "Use Item ", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// Takes the same ports as UseItemNode and adds "Min" and "Max" behind the item, so flow and item
// keep inputs 0 and 1 in both nodes.
const NodeLayout* UseItemWithDurability::Layout() const {
    static const NodeLayout layout{
        "Use Item",
        200,
        100,
        {MultiIn("In", "Flow"), In("Item", "Item"), In("Min", "Int"), In("Max", "Int"), Out("Out", "Flow")}};
    return &layout;
}

} // namespace quelvar
