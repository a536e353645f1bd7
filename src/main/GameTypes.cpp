/*
 * Makes a run of calls, each handing the types of one area to one of two places: the asset
 * database passed in, or the node registry reached through its single instance. The argument shows
 * which. A second database therefore needs a call of its own, and that call offers the node
 * classes to the same registry again. Areas with both kinds, such as the end game, have a call for
 * each.
 */
#include "main/GameTypes.h"

#include "core/content/ContentRegistration.h"
#include "core/framework/FrameworkRegistration.h"
#include "core/save/SaveRegistration.h"
#include "core/sound/SoundRegistration.h"
#include "core/version/VersionRegistration.h"
#include "frontend/FrontendRegistration.h"
#include "graph/GraphRegistration.h"
#include "nodes/compare/CompareNodeRegistration.h"
#include "nodes/crafting/CraftingNodeRegistration.h"
#include "nodes/crew/CrewNodeRegistration.h"
#include "nodes/endgame/EndGameNodeRegistration.h"
#include "nodes/goals/GoalGraphNodeRegistration.h"
#include "nodes/visuals/VisualNodeRegistration.h"
#include "nodes/world/WorldNodeRegistration.h"
#include "outcomes/achievements/AchievementRegistration.h"
#include "outcomes/endgame/EndGameRegistration.h"
#include "outcomes/goals/GoalRegistration.h"
#include "outcomes/stats/StatsRegistration.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "sharing/SharingRegistration.h"
#include "station/cards/CardsRegistration.h"
#include "station/helpers/HelperRegistration.h"
#include "station/lamps/LampsRegistration.h"
#include "station/registry/RegistryRegistration.h"
#include "station/shipview/ShipViewRegistration.h"
#include "station/visuals/VisualsRegistration.h"
#include "station/workshop/WorkshopRegistration.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/daycycle/DayCycleRegistration.h"
#include "survival/decks/DeckRegistration.h"
#include "survival/expeditions/ExpeditionRegistration.h"
#include "survival/items/ItemRegistration.h"
#include "survival/pipeline/PipelineRegistration.h"
#include "survival/rationing/RationingRegistration.h"
#include "survival/systems/SystemRegistration.h"

namespace quelvar {

// The list is kept by hand: a new area needs its include and its call here, and nothing in this
// function notices one that is missing.
void RegisterGameTypes(platform::AssetDatabase& assets) {
    RegisterSaveTypes(assets);
    RegisterContentTypes(assets);
    RegisterSoundTypes(assets);
    RegisterFrameworkTypes(assets);
    RegisterVersionTypes(assets);
    RegisterGraphTypes(assets);
    RegisterCompareNodeClasses(NodeRegistry::Instance());
    RegisterCrewNodeClasses(NodeRegistry::Instance());
    RegisterWorldNodeClasses(NodeRegistry::Instance());
    RegisterCraftingNodeClasses(NodeRegistry::Instance());
    RegisterVisualNodeClasses(NodeRegistry::Instance());
    RegisterCrewTypes(assets);
    RegisterItemTypes(assets);
    RegisterDeckTypes(assets);
    RegisterExpeditionTypes(assets);
    RegisterShipSystemTypes(assets);
    RegisterWorkshopTypes(assets);
    RegisterShipViewTypes(assets);
    RegisterRationingTypes(assets);
    RegisterRegistryTypes(assets);
    RegisterVisualsTypes(assets);
    RegisterActionConditionTypes(assets);
    RegisterStatsTypes(assets);
    RegisterGoalTypes(assets);
    RegisterAchievementTypes(assets);
    // Two different calls with nearly the same name, not a repeat. Dropping either one leaves its
    // node classes out.
    RegisterGoalNodeClasses(NodeRegistry::Instance());
    RegisterGoalGraphNodeClasses(NodeRegistry::Instance());
    RegisterPipelineTypes(assets);
    RegisterDayCycleTypes(assets);
    RegisterEndGameTypes(assets);
    RegisterEndGameNodeClasses(NodeRegistry::Instance());
    RegisterLampsTypes(assets);
    RegisterStationHelperTypes(assets);
    // Only the asset types of the ship scenes go in here. Their components are registered along
    // with the scenes, by RegisterShipSceneComponents in RegisterGameScenes.
    RegisterScavengeAssetTypes(assets);
    sharing::RegisterSharingTypes(assets);
    RegisterFrontendTypes(assets);
}

} // namespace quelvar
