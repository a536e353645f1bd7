/*
 * Carries out one expedition change for each run of a flow node. Execute reads the inputs into
 * fields kept by the base class, hands the manager to the concrete node's Change, and then follows
 * the flow output. The accessors used in Change throw on a null field, so a node lacking a
 * destination, item or threat stops before the manager alters anything and before the flow
 * continues.
 */
#include "nodes/world/ExpeditionChangeNodes.h"

#include "graph/events/ExpeditionManagerService.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/items/IItem.h"

#include <stdexcept>
#include <string>

namespace quelvar {

// All three references are loaded for each kind, even those it never reads; ReadInputs decides
// which of them an input can replace.
void ExpeditionChangeNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_destination", _destination);
    reader.Reference("_item", _item);
    reader.Reference("_threat", _threat);
}

void ExpeditionChangeNode::Execute(NodeCanvas& canvas) {
    ReadInputs(canvas);
    auto& manager = Manager();
    Change(manager);
    // Taken after Change, so the entry holds the count that results from the change. If the
    // statistics service is missing, the throw leaves the change in place and the flow stops here.
    if (RecordsAvailableDestinations()) {
        auto* stats = StatsManager::Instance();
        if (!stats) ThrowSceneServiceMissing("StatsManager", GetID());
        AvailableDestinationsChangeStatsEntry entry;
        entry.Planet.Deck = manager.GetPlanet();
        entry.AvailableDestinations = manager.AvailableDestinationsCount();
        stats->AddAvailableDestinationsChangeStatsEntry(std::move(entry));
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void ExpeditionChangeNode::ReadDestination(int32_t index, NodeCanvas& canvas) {
    GetInputValue(Input(index), _destination, canvas);
}

void ExpeditionChangeNode::ReadItem(int32_t index, NodeCanvas& canvas) {
    GetInputValue(Input(index), _item, canvas);
}

void ExpeditionChangeNode::ReadThreat(int32_t index, NodeCanvas& canvas) {
    GetInputValue(Input(index), _threat, canvas);
}

IItem& ExpeditionChangeNode::Item() const {
    if (!_item) throw std::runtime_error(std::string(GetID()) + " has no item");
    return *_item;
}

void DestinationItemNode::ReadInputs(NodeCanvas& canvas) {
    // Data inputs start at 1 because input 0 is the flow input.
    ReadDestination(1, canvas);
    ReadItem(2, canvas);
}

void DestinationThreatNode::ReadInputs(NodeCanvas& canvas) {
    ReadDestination(1, canvas);
    ReadThreat(2, canvas);
}

void ThreatChangeNode::ReadInputs(NodeCanvas& canvas) {
    ReadThreat(1, canvas);
}

void DestinationLockNode::ReadInputs(NodeCanvas& canvas) {
    ReadDestination(1, canvas);
}

void AddExpeditionItemToFindNode::Change(IExpeditionManagerService& manager) {
    // Bound in its own statement because C++ leaves the order of argument evaluation open; a node
    // lacking both values thus reports the destination first.
    auto& destination = Destination();
    manager.AddExpeditionItemToFind(destination, Item());
}

void RemoveExpeditionItemToFindNode::Change(IExpeditionManagerService& manager) {
    auto& destination = Destination();
    manager.RemoveExpeditionItemToFind(destination, Item());
}

void AddExpeditionThreatNode::Change(IExpeditionManagerService& manager) {
    auto& destination = Destination();
    manager.AddExpeditionThreat(destination, Threat());
}

void RemoveExpeditionThreatNode::Change(IExpeditionManagerService& manager) {
    auto& destination = Destination();
    manager.RemoveExpeditionThreat(destination, Threat());
}

void BlockThreatNode::Change(IExpeditionManagerService& manager) {
    manager.BlockThreat(Threat());
}

void UnblockThreatNode::Change(IExpeditionManagerService& manager) {
    manager.UnblockThreat(Threat());
}

void LockExpeditionDestinationNode::Change(IExpeditionManagerService& manager) {
    manager.LockExpeditionDestination(Destination());
}

void UnlockExpeditionDestinationNode::Change(IExpeditionManagerService& manager) {
    manager.UnlockExpeditionDestination(Destination());
}

void RemoveExpeditionItemNode::ReadInputs(NodeCanvas& canvas) {
    // With no destination to read, the item moves up to input 1.
    ReadItem(1, canvas);
}

void RemoveExpeditionItemNode::Change(IExpeditionManagerService& manager) {
    manager.RemoveExpeditionItem(Item());
}

} // namespace quelvar
