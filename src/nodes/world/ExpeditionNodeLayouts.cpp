/*
 * Describes the ports and titles of the expedition nodes. Each method builds its layout on the
 * first call, in a function-local static, and returns the same address from then on, so the
 * pointer stays valid until the program ends and the caller must not delete it. Inputs and outputs
 * are each counted from 0 in the order listed, and those positions have to agree with the indices
 * the nodes use when they read inputs or answer for an output.
 */
#include "graph/authoring/NodeLayout.h"
#include "nodes/world/ExpeditionChangeNodes.h"
#include "nodes/world/ExpeditionQueryNodes.h"

namespace quelvar {

using namespace ports;

// The flow input is 0, which puts Destination on 1 and Item on 2, where DestinationItemNode reads
// them.
const NodeLayout* AddExpeditionItemToFindNode::Layout() const {
    static const NodeLayout layout{"Add Expedition Item To Find",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Destination", "ExpeditionDestination"),
                                    In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// Threat takes the second data position, input 2, as DestinationThreatNode expects.
const NodeLayout* AddExpeditionThreatNode::Layout() const {
    static const NodeLayout layout{"Add Expedition Threat",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Destination", "ExpeditionDestination"),
                                    In("Threat", "ExpeditionThreat"), Out("Out", "Flow")}};
    return &layout;
}

// Without a destination, Threat sits on input 1, the index ThreatChangeNode reads.
const NodeLayout* BlockThreatNode::Layout() const {
    static const NodeLayout layout{
        "Block Threat",
        200,
        100,
        {MultiIn("In", "Flow"), In("Threat", "ExpeditionThreat"), Out("Out", "Flow")}};
    return &layout;
}

// The outputs follow the Output enum: Name is 0 although it is listed after an input, Required
// System Level is 2 and Icon is 8. A port inserted in the middle would shift the later ones away
// from their enum values. Icon is typed as a sprite, while the value delivered is the sprite's
// name.
const NodeLayout* BreakExpeditionDestinationNode::Layout() const {
    static const NodeLayout layout{
        "Break Destination",
        200,
        100,
        {In("Destination", "ExpeditionDestination"), Out("Name", "LocalizedString"),
         Out("Description", "LocalizedString"), Out("Required System Level", "Int"), Out("Enabled", "Bool"),
         Out("Expedition Event", "QuelvarEvent"), Out("Chance For Items", "ItemList"),
         Out("Chance For Resources", "ResourcesList"), Out("Threats", "ExpeditionThreatList"),
         Out("Icon", "Sprite")}};
    return &layout;
}

// No inputs are listed because the manager alone supplies the answer.
const NodeLayout* GetCurrentDestinationNode::Layout() const {
    static const NodeLayout layout{
        "Get Current Destination", 200, 100, {Out("Destination", "ExpeditionDestination")}};
    return &layout;
}

const NodeLayout* GetExpeditionCharacterNode::Layout() const {
    static const NodeLayout layout{"Get Expedition Character", 200, 100, {Out("Character", "Character")}};
    return &layout;
}

// Has the same output as the current-destination node, but the value comes from the node's own
// loaded field.
const NodeLayout* GetExpeditionDestinationNode::Layout() const {
    static const NodeLayout layout{
        "Get Destination", 200, 100, {Out("Destination", "ExpeditionDestination")}};
    return &layout;
}

// The ItemList type goes with the list of items that the node builds for its value.
const NodeLayout* GetExpeditionItemsNode::Layout() const {
    static const NodeLayout layout{"Get Expedition Items", 200, 100, {Out("Items", "ItemList")}};
    return &layout;
}

// The threat is picked on the node itself, so there is no input to connect.
const NodeLayout* GetThreatNode::Layout() const {
    static const NodeLayout layout{"Get Threat", 200, 100, {Out("Threat", "ExpeditionThreat")}};
    return &layout;
}

// There is no flow input, so Destination is 0 and Threat is 1, each one lower than on the nodes
// that add or remove a threat.
const NodeLayout* HasExpeditionThreatNode::Layout() const {
    static const NodeLayout layout{"Has Expedition Threat",
                                   200,
                                   100,
                                   {In("Destination", "ExpeditionDestination"),
                                    In("Threat", "ExpeditionThreat"), Out("Has Threat", "Bool")}};
    return &layout;
}

// Destination is input 0 here but input 1 on the lock and unlock nodes, which have a flow port
// before it.
const NodeLayout* IsExpeditionDestinationLockedNode::Layout() const {
    static const NodeLayout layout{"Is Expedition Destination Locked",
                                   200,
                                   100,
                                   {In("Destination", "ExpeditionDestination"), Out("Is Locked", "Bool")}};
    return &layout;
}

const NodeLayout* IsExpeditionOngoingNode::Layout() const {
    static const NodeLayout layout{"Is Expedition Ongoing", 200, 100, {Out("Is Expedition Ongoing", "Bool")}};
    return &layout;
}

const NodeLayout* IsExpeditionPlannedNode::Layout() const {
    static const NodeLayout layout{"Is Expedition Planned", 200, 100, {Out("Is Expedition Planned", "Bool")}};
    return &layout;
}

// Threat is input 0, as this node is pulled for a value and has no flow ports.
const NodeLayout* IsThreatBlockedNode::Layout() const {
    static const NodeLayout layout{
        "Is Threat Blocked", 200, 100, {In("Threat", "ExpeditionThreat"), Out("Is Blocked", "Bool")}};
    return &layout;
}

// Destination on input 1 is the single value DestinationLockNode reads.
const NodeLayout* LockExpeditionDestinationNode::Layout() const {
    static const NodeLayout layout{
        "Lock Expedition Destination",
        200,
        100,
        {MultiIn("In", "Flow"), In("Destination", "ExpeditionDestination"), Out("Out", "Flow")}};
    return &layout;
}

// Item is on input 1 here, but on input 2 in the layout of the node that removes an item to find.
const NodeLayout* RemoveExpeditionItemNode::Layout() const {
    static const NodeLayout layout{
        "Remove Expedition Item", 200, 100, {MultiIn("In", "Flow"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// The ports must stay the same as on the adding node, since both read their inputs through
// DestinationItemNode.
const NodeLayout* RemoveExpeditionItemToFindNode::Layout() const {
    static const NodeLayout layout{"Remove Expedition Item To Find",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Destination", "ExpeditionDestination"),
                                    In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// Shares its input order with the node that adds a threat, because one base class reads for both.
const NodeLayout* RemoveExpeditionThreatNode::Layout() const {
    static const NodeLayout layout{"Remove Expedition Threat",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Destination", "ExpeditionDestination"),
                                    In("Threat", "ExpeditionThreat"), Out("Out", "Flow")}};
    return &layout;
}

// Mirrors the blocking node, so Threat has to remain on input 1.
const NodeLayout* UnblockThreatNode::Layout() const {
    static const NodeLayout layout{
        "Unblock Threat",
        200,
        100,
        {MultiIn("In", "Flow"), In("Threat", "ExpeditionThreat"), Out("Out", "Flow")}};
    return &layout;
}

// Mirrors the locking node, so Destination has to remain on input 1.
const NodeLayout* UnlockExpeditionDestinationNode::Layout() const {
    static const NodeLayout layout{
        "Unlock Expedition Destination",
        200,
        100,
        {MultiIn("In", "Flow"), In("Destination", "ExpeditionDestination"), Out("Out", "Flow")}};
    return &layout;
}

} // namespace quelvar
