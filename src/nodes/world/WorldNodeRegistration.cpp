#include "nodes/world/WorldNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/items/ItemNodeRegistration.h"
#include "nodes/world/CalendarNodes.h"
#include "nodes/world/CaptionAndTooltipNodes.h"
#include "nodes/world/CalendarQueryNodes.h"
#include "nodes/world/DeckNodes.h"
#include "nodes/world/ResourceNodes.h"
#include "nodes/world/ScheduleNodes.h"

namespace quelvar {

void RegisterWorldNodeClasses(NodeRegistry& nodes) {
    nodes.Register<ActivateDeckNode>("ActivateDeckNode");
    nodes.Register<SetDayTitleNode>("SetDayTitleNode");
    nodes.Register<SetCustomDayNumberStringNode>("SetCustomDayNumberStringNode");
    nodes.Register<SetPlanetLandingAnimationNode>("SetPlanetLandingAnimationNode");
    nodes.Register<SetTooltipTermNode>("SetTooltipTermNode");
    nodes.Register<FilterTooltipTagNode>("FilterTooltipTagNode");
    nodes.Register<DeactivateDeckNode>("DeactivateDeckNode");
    nodes.Register<IsDeckActiveNode>("IsDeckActiveNode");
    nodes.Register<GetRandomEventFromDeckNode>("GetRandomEventFromDeckNode");
    nodes.Register<AddResourceNode>("AddResourceNode");
    nodes.Register<RemoveResourceNode>("RemoveResourceNode");
    nodes.Register<AddReourceVisualNode>("AddReourceVisualNode");
    nodes.Register<RemoveResourceVisualNode>("RemoveResourceVisualNode");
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
    nodes.Register<IsEventScheduleV2Node>("IsEventScheduleV2Node");
    nodes.Register<IsReportEventScheduledNode>("IsReportEventScheduledNode");
    nodes.Register<IsReportEventScheduledOnDayNode>("IsReportEventScheduledOnDayNode");
    nodes.Register<IsSurvivalEventScheduledOnDayNode>("IsSurvivalEventScheduledOnDayNode");
    nodes.Register<WasEventExecutedNode>("WasEventExecutedNode");
    nodes.Register<WasExpeditionExecutedNode>("WasExpeditionExecutedNode");
    RegisterItemNodeClasses(nodes);
}

} // namespace quelvar
