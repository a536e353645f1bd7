/*
 * Implements the nodes that read or change a ship system. A base class resolves the system, and
 * the derived nodes add only the value they return or the action they take. Changes go straight to
 * the ShipSystem object, so later nodes that read the same system see them. Upgrading the
 * expedition system also writes a statistics entry, which needs the expedition and statistics
 * services in the scene.
 */
#include "nodes/crafting/SystemNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/events/ExpeditionManagerService.h"
#include "graph/runtime/SceneService.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/systems/ShipSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quelvar {

void ShipSystemNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_shipSystem", _shipSystem);
}

ShipSystem& ShipSystemNode::ReadSystem(int32_t inputIndex, NodeCanvas& canvas) {
    // The value from the input replaces the authored field, so the null check has to come after
    // this read.
    GetInputValue(Input(inputIndex), _shipSystem, canvas);
    if (!_shipSystem) throw std::runtime_error(std::string(GetID()) + " has no ship system");
    return *_shipSystem;
}

NodeValue ShipSystemValueNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    return ValueOf(ReadSystem(0, canvas));
}

NodeValue GetSystemNode::ValueOf(ShipSystem& system) const {
    return &system;
}

NodeValue GetSystemLevelNode::ValueOf(ShipSystem& system) const {
    return system.SystemLevel();
}

NodeValue IsSystemAvailableNode::ValueOf(ShipSystem& system) const {
    return system.IsAvailable();
}

void ShipSystemFlowNode::Execute(NodeCanvas& canvas) {
    // The system and all other inputs are read before Act, so a node without a system throws
    // before anything is changed.
    ShipSystem& system = ReadSystem(SHIP_SYSTEM_INPUT_INDEX, canvas);
    ReadInputs(canvas);
    Act(system);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void DisableSystemNode::LoadFields(platform::AssetReader& reader) {
    // The system field is private to the base class, so the authored system is loaded only through
    // this call.
    ShipSystemNode::LoadFields(reader);
    _disabledSystemDescription = reader.Optional<platform::LocalizedString>("_disabledSystemDescription");
    _disabledSystemTitle = reader.Optional<platform::LocalizedString>("_disabledSystemTitle");
    reader.Optional<bool>("_showTermProperty");
    reader.Optional<std::string>("_termButtonMessage");
}

void DisableSystemNode::ReadInputs(NodeCanvas& canvas) {
    GetInputValue(Input(TITLE_INPUT_INDEX), _disabledSystemTitle, canvas);
    GetInputValue(Input(DESCRIPTION_INPUT_INDEX), _disabledSystemDescription, canvas);
}

void DisableSystemNode::Act(ShipSystem& system) {
    system.SetIsAvailable(false);
    system.SetDisabledReason(_disabledSystemTitle, _disabledSystemDescription);
}

void EnableSystemNode::Act(ShipSystem& system) {
    system.SetIsAvailable(true);
    // Empty texts wipe the title and description that DisableSystemNode stored, so that no old
    // reason stays on a working system.
    system.SetDisabledReason({}, {});
}

void UpgradeSystemNode::Act(ShipSystem& system) {
    if (system.IsUpgradable()) system.Upgrade();
    // Statistics are kept for the expedition system only; the other systems are done here.
    if (system.Id() != ExpeditionData::SYSTEM_ID) return;
    auto& expeditions = ExpeditionManagerService::Get(GetID());
    auto* stats = StatsManager::Instance();
    if (!stats) ThrowSceneServiceMissing("StatsManager", GetID());
    AvailableDestinationsChangeStatsEntry entry;
    entry.Planet.Deck = expeditions.GetPlanet();
    // Counted after the upgrade above, so the entry holds the number of destinations at the new
    // level.
    entry.AvailableDestinations = expeditions.AvailableDestinationsCount();
    stats->AddAvailableDestinationsChangeStatsEntry(std::move(entry));
}

void DowngradeSystemNode::Act(ShipSystem& system) {
    if (system.SystemLevel() > 1) system.Downgrade();
}

void SetSystemLevelNode::LoadFields(platform::AssetReader& reader) {
    ShipSystemNode::LoadFields(reader);
    _level = reader.Optional<int32_t>("_level", MINIMAL_SYSTEM_LEVEL);
}

void SetSystemLevelNode::ReadInputs(NodeCanvas& canvas) {
    GetInputValue(Input(LEVEL_INPUT_INDEX), _level, canvas);
}

void SetSystemLevelNode::Act(ShipSystem& system) {
    // With a maximum of 3, a level of 7 becomes 3 and a level of 0 becomes 1. The inner max keeps
    // the upper bound at 1 or more, because std::clamp needs a low bound that is not above the
    // high one.
    system.SetSystemLevel(std::clamp(_level, MINIMAL_SYSTEM_LEVEL, std::max(system.MaxLevel(), 1)));
}

} // namespace quelvar
