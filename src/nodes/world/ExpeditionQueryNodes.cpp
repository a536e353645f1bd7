/*
 * Answers questions about expeditions when another node pulls a value. Most of the nodes pass
 * through ExpeditionValueNode, which rejects any output but 0 and then asks the node for its
 * value; the destination breaker handles several outputs itself. Where a node has inputs, it reads
 * them into its fields first, then checks them for null, and only then uses them. Answers are not
 * cached, so each pull reflects the state at that moment.
 */
#include "nodes/world/ExpeditionQueryNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/ExpeditionManagerService.h"
#include "graph/values/NodeList.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace quelvar {

// Looked up on every call rather than kept in the node, with the node's identifier passed along.
IExpeditionManagerService& ExpeditionModelNode::Manager() const {
    return ExpeditionManagerService::Get(GetID());
}

// Takes the pointer as an argument because the derived nodes keep their own fields. The identifier
// is turned into a string first, since a string_view cannot start this concatenation.
ExpeditionDestination& ExpeditionModelNode::RequiredDestination(ExpeditionDestination* destination) const {
    if (!destination) throw std::runtime_error(std::string(GetID()) + " has no expedition destination");
    return *destination;
}

ExpeditionThreat& ExpeditionModelNode::RequiredThreat(ExpeditionThreat* threat) const {
    if (!threat) throw std::runtime_error(std::string(GetID()) + " has no expedition threat");
    return *threat;
}

NodeValue ExpeditionValueNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    // Checked before Value runs, so a pull on output 1, for example, throws without any input
    // being read.
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    return Value(canvas);
}

NodeValue GetCurrentDestinationNode::Value(NodeCanvas&) {
    return Manager().GetCurrentDestination();
}

NodeValue GetExpeditionCharacterNode::Value(NodeCanvas&) {
    return Manager().GetExpeditionCharacter();
}

NodeValue GetExpeditionItemsNode::Value(NodeCanvas&) {
    // Wraps the manager's items in a list object made for this pull.
    return std::make_shared<TypedList<IItem>>(Manager().GetExpeditionItems());
}

void GetExpeditionDestinationNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_destination", _destination);
}

NodeValue GetExpeditionDestinationNode::Value(NodeCanvas&) {
    // Returned without a null check, so an unset destination is passed on to whoever pulled it.
    return _destination;
}

void GetThreatNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_threat", _threat);
}

NodeValue GetThreatNode::Value(NodeCanvas&) {
    return _threat;
}

NodeValue IsExpeditionOngoingNode::Value(NodeCanvas&) {
    return Manager().IsExpeditionOngoing();
}

NodeValue IsExpeditionPlannedNode::Value(NodeCanvas&) {
    return Manager().IsExpeditionPlanned();
}

void IsExpeditionDestinationLockedNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_destination", _destination);
}

NodeValue IsExpeditionDestinationLockedNode::Value(NodeCanvas& canvas) {
    // The loaded destination serves as the starting value, and the check below comes after the
    // read so that a connected input can supply a missing one.
    GetInputValue(Input(INPUT_DESTINATION_INDEX), _destination, canvas);
    return Manager().IsExpeditionDestinationLocked(RequiredDestination(_destination));
}

void HasExpeditionThreatNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_destination", _destination);
    reader.Reference("_threat", _threat);
}

NodeValue HasExpeditionThreatNode::Value(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_DESTINATION_INDEX), _destination, canvas);
    GetInputValue(Input(INPUT_THREAT_INDEX), _threat, canvas);
    // Checked before the threat, so that a node lacking both always reports the destination.
    const auto& destination = RequiredDestination(_destination);
    return Manager().HasExpeditionThreat(destination, RequiredThreat(_threat));
}

void IsThreatBlockedNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_threat", _threat);
}

NodeValue IsThreatBlockedNode::Value(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_THREAT_INDEX), _threat, canvas);
    return Manager().IsThreatBlocked(RequiredThreat(_threat));
}

void BreakExpeditionDestinationNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_destination", _destination);
}

NodeValue BreakExpeditionDestinationNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    // Read and checked before the output is chosen, so a missing destination is reported even when
    // the index is invalid too.
    GetInputValue(Input(INPUT_DESTINATION_INDEX), _destination, canvas);
    auto& destination = RequiredDestination(_destination);
    switch (outputIndex) {
    case NAME:
        return destination.DestinationName();
    case DESCRIPTION:
        return destination.Description();
    case REQUIRED_SYSTEM_LEVEL:
        // Converted so that the value travels as the integer type behind the Int port.
        return static_cast<int32_t>(destination.RequiredSystemLevel());
    case ENABLED:
        return destination.Enabled();
    case EXPEDITION_EVENT:
        return destination.Event();
    case CHANCE_FOR_ITEMS:
        // Items and resources are wrapped in a new list for each pull, unlike the threats below.
        return std::make_shared<TypedList<IItem>>(destination.Items());
    case CHANCE_FOR_RESOURCES:
        return std::make_shared<TypedList<Resource>>(destination.ResourcesToFind());
    case THREATS:
        return destination.Threats();
    case ICON:
        // Sprites travel by their atlas name.
        return destination.DestinationSpriteName();
    default:
        // Reached by any index outside 0 to 8, such as 9 or -1.
        throw NotExistingOutputException(GetID(), outputIndex);
    }
}

} // namespace quelvar
