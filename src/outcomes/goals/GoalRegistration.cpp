/*
 * Ties type names to the C++ classes for goals, medals, missions and their data, and the
 * evaluation node's name to its class. Registration has to come before assets or graphs that use
 * these names are loaded.
 */
#include "outcomes/goals/GoalRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalEvaluationNode.h"
#include "outcomes/goals/GoalsUpdateLocalization.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/StaticCharacterData.h"

namespace quelvar {

void RegisterGoalTypes(platform::AssetDatabase& database) {
    database.RegisterType<Goal>("Goal");
    // StaticCharacterData reads its goal reference through this callback; the full Goal type is
    // included here, so the reference can be bound from this side.
    StaticCharacterData::SetGoalReferenceReader([](platform::AssetReader& reader, std::string_view field,
                                                   Goal*& target) { reader.Reference(field, target); });
    database.RegisterType<GoalsUpdateLocalization>("GoalsUpdateLocalization");
    database.RegisterType<Medal>("Medal");
    database.RegisterType<Mission>("Mission");
    database.RegisterType<MissionList>("MissionList");
    database.RegisterType<MissionManagerData>("MissionManagerData");
}

void RegisterGoalNodeClasses(NodeRegistry& nodes) {
    nodes.Register<GoalEvaluationNode>("GoalEvaluationNode");
}

} // namespace quelvar
