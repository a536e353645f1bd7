/*
 * Adds the value, statistics, journal and achievement node classes of goal graphs to a node
 * registry.
 */
#include "nodes/goals/GoalGraphNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/goals/AchievementNodes.h"
#include "nodes/goals/GoalStateNodes.h"
#include "nodes/goals/JournalCountNodes.h"
#include "nodes/goals/JournalFilterNodes.h"
#include "nodes/goals/JournalSourceNodes.h"
#include "nodes/goals/LifetimeValueNodes.h"

namespace quelvar {

// Each string is the class name without its namespace, not the node's ID: IsGoalAchievedNode is
// registered under that name, while its ID is GE_IsGoalAchievedNode. The strings do not follow a
// rename of the class by themselves, so anything that looks a node up by the old name depends on
// the string staying. A new node class needs its own line here to be registered by this function.
void RegisterGoalGraphNodeClasses(NodeRegistry& nodes) {
    nodes.Register<GetYesNoStatsNode>("GetYesNoStatsNode");
    // The three goal state nodes are registered one by one. Their base GoalStateNode is abstract
    // and cannot be created, so it has no entry.
    nodes.Register<IsGoalAchievedNode>("IsGoalAchievedNode");
    nodes.Register<IsGoalActiveNode>("IsGoalActiveNode");
    nodes.Register<IsGoalFailedNode>("IsGoalFailedNode");
    nodes.Register<IsGameFinishedNode>("IsGameFinishedNode");
    nodes.Register<GetGlobalStatNode>("GetGlobalStatNode");
    nodes.Register<GetMissionsWithAllMedalsCountNode>("GetMissionsWithAllMedalsCountNode");
    nodes.Register<GetMissionsWithAnyMedalsCountNode>("GetMissionsWithAnyMedalsCountNode");
    // These two do their work in Execute, unlike the goal state nodes above, which answer pulls.
    // Their common base AchievementNode has no entry.
    nodes.Register<ProgressAchievementNode>("ProgressAchievementNode");
    nodes.Register<UnlockAchievementNode>("UnlockAchievementNode");
    nodes.Register<AttributesEntiresNode>("AttributesEntiresNode");
    nodes.Register<CharacterStatusChangeEntriesNode>("CharacterStatusChangeEntriesNode");
    nodes.Register<CraftingEntriesNode>("CraftingEntriesNode");
    nodes.Register<ShipSystemEntriesNode>("ShipSystemEntriesNode");
    nodes.Register<ExpeditionEntriesNode>("ExpeditionEntriesNode");
    nodes.Register<TestEntriesNode>("TestEntriesNode");
    nodes.Register<FilterStatusGainedNode>("FilterStatusGainedNode");
    nodes.Register<FilterStatusNode>("FilterStatusNode");
    nodes.Register<FilterTestStatNode>("FilterTestStatNode");
    nodes.Register<FilterTestSuccessfulNode>("FilterTestSuccessfulNode");
    nodes.Register<FilterCraftingOperationNode>("FilterCraftingOperationNode");
    nodes.Register<FilterShipSystemOperationNode>("FilterShipSystemOperationNode");
    nodes.Register<FilterSuccessfulExpeditionsNode>("FilterSuccessfulExpeditionsNode");
    nodes.Register<FilterDestinationExpeditionNode>("FilterDestinationExpeditionNode");
    nodes.Register<CraftingOperationsCountNode>("CraftingOperationsCountNode");
    nodes.Register<ExpeditionCountNode>("ExpeditionCountNode");
}

} // namespace quelvar
