/*
 * Fills a node registry with the deck, resource, scheduling, calendar and expedition node classes,
 * each under a string equal to its class name, and then passes the same registry on for the item
 * nodes. One call therefore covers both groups. The class is the template argument and the string
 * is written by hand, so the compiler does not notice when the two drift apart.
 */
#include "nodes/world/WorldNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/items/ItemNodeRegistration.h"
#include "nodes/world/CalendarNodes.h"
#include "nodes/world/CalendarQueryNodes.h"
#include "nodes/world/DeckNodes.h"
#include "nodes/world/ExpeditionChangeNodes.h"
#include "nodes/world/ExpeditionQueryNodes.h"
#include "nodes/world/ResourceNodes.h"
#include "nodes/world/ScheduleNodes.h"

namespace quelvar {

void RegisterWorldNodeClasses(NodeRegistry& nodes) {
    // A class has to be declared before it can be named as a template argument, so a new node
    // needs its header among the includes above as well as a line here.
    nodes.Register<ActivateDeckNode>("ActivateDeckNode");
    nodes.Register<DeactivateDeckNode>("DeactivateDeckNode");
    nodes.Register<IsDeckActiveNode>("IsDeckActiveNode");
    nodes.Register<GetRandomEventFromDeckNode>("GetRandomEventFromDeckNode");
    nodes.Register<AddResourceNode>("AddResourceNode");
    nodes.Register<RemoveResourceNode>("RemoveResourceNode");
    // The string repeats the spelling of the class, "Reource"; a lookup under
    // "AddResourceVisualNode" would not match it.
    nodes.Register<AddReourceVisualNode>("AddReourceVisualNode");
    nodes.Register<RemoveResourceVisualNode>("RemoveResourceVisualNode");
    // The scheduling nodes are registered as their four final classes; the shared base
    // ScheduleEventNode is abstract, since it leaves Ports() open. The string here is not the
    // node's ID: this class is "ScheduleNodeLegacy" to the registry, while GetID() returns
    // "EE_LegacyScheduleNode".
    nodes.Register<ScheduleNodeLegacy>("ScheduleNodeLegacy");
    nodes.Register<ScheduleNode>("ScheduleNode");
    nodes.Register<ScheduleV2Node>("ScheduleV2Node");
    nodes.Register<ScheduleV3Node>("ScheduleV3Node");
    nodes.Register<ScheduleAdditionalEventNode>("ScheduleAdditionalEventNode");
    nodes.Register<DescheduleAdditionalEventNode>("DescheduleAdditionalEventNode");
    nodes.Register<DescheduleNode>("DescheduleNode");
    nodes.Register<DescheduleReportEventNode>("DescheduleReportEventNode");
    nodes.Register<DescheduleReportEventOnDayNode>("DescheduleReportEventOnDayNode");
    nodes.Register<RescheduleNode>("RescheduleNode");
    nodes.Register<IsEventScheduledNode>("IsEventScheduledNode");
    // Spelled "Schedule", without the final "d" of IsEventScheduledNode one line up; the two
    // strings name different classes with different inputs.
    nodes.Register<IsEventScheduleV2Node>("IsEventScheduleV2Node");
    nodes.Register<IsReportEventScheduledNode>("IsReportEventScheduledNode");
    nodes.Register<IsReportEventScheduledOnDayNode>("IsReportEventScheduledOnDayNode");
    nodes.Register<IsSurvivalEventScheduledOnDayNode>("IsSurvivalEventScheduledOnDayNode");
    nodes.Register<WasEventExecutedNode>("WasEventExecutedNode");
    nodes.Register<WasExpeditionExecutedNode>("WasExpeditionExecutedNode");
    nodes.Register<GetCurrentDestinationNode>("GetCurrentDestinationNode");
    nodes.Register<GetExpeditionCharacterNode>("GetExpeditionCharacterNode");
    nodes.Register<GetExpeditionItemsNode>("GetExpeditionItemsNode");
    nodes.Register<GetExpeditionDestinationNode>("GetExpeditionDestinationNode");
    nodes.Register<GetThreatNode>("GetThreatNode");
    nodes.Register<IsExpeditionOngoingNode>("IsExpeditionOngoingNode");
    nodes.Register<IsExpeditionPlannedNode>("IsExpeditionPlannedNode");
    nodes.Register<IsExpeditionDestinationLockedNode>("IsExpeditionDestinationLockedNode");
    nodes.Register<HasExpeditionThreatNode>("HasExpeditionThreatNode");
    nodes.Register<IsThreatBlockedNode>("IsThreatBlockedNode");
    nodes.Register<BreakExpeditionDestinationNode>("BreakExpeditionDestinationNode");
    nodes.Register<AddExpeditionItemToFindNode>("AddExpeditionItemToFindNode");
    nodes.Register<RemoveExpeditionItemToFindNode>("RemoveExpeditionItemToFindNode");
    nodes.Register<AddExpeditionThreatNode>("AddExpeditionThreatNode");
    nodes.Register<RemoveExpeditionThreatNode>("RemoveExpeditionThreatNode");
    nodes.Register<BlockThreatNode>("BlockThreatNode");
    nodes.Register<UnblockThreatNode>("UnblockThreatNode");
    nodes.Register<LockExpeditionDestinationNode>("LockExpeditionDestinationNode");
    nodes.Register<UnlockExpeditionDestinationNode>("UnlockExpeditionDestinationNode");
    nodes.Register<RemoveExpeditionItemNode>("RemoveExpeditionItemNode");
    // Item nodes go into the same registry, so a caller that also calls RegisterItemNodeClasses on
    // it would register them twice.
    RegisterItemNodeClasses(nodes);
}

} // namespace quelvar
