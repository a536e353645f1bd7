/*
 * Damages and repairs door groups and paints the outer hull of one module. Load and
 * RandomlyCloseDoors both take one random group that is still available, so repeated calls hit
 * different groups until ResetDoors frees them all. SetOutsideMaterial stands apart from the doors
 * and works on wall lists it gathers anew.
 */
#include "scavenge/generation/ShipModule.h"

#include "platform/random/Random.h"
#include "scavenge/generation/RoomSlot.h"
#include "scavenge/walls/SpaceDoors.h"
#include "scavenge/walls/Wall.h"

namespace quelvar {

void ShipModule::Load() {
    SetDoorGroupStatus(DoorOperationalState::Damaged);
}

void ShipModule::SetOutsideMaterial(const Material* material) {
    // Both lists are assigned afresh before the station walls are appended, so a second call does
    // not add those walls twice.
    _frontWalls = CollectWalls(FrontOutsideWalls);
    _backtWalls = CollectWalls(BackOutsidetWalls);
    _frontWalls.insert(_frontWalls.end(), StationWalls.begin(), StationWalls.end());
    for (auto& wall : _backtWalls)
        if (wall) wall->SetFrontMaterial(material);
    for (auto& wall : _frontWalls)
        if (wall) wall->SetBackMaterial(material);
}

void ShipModule::SetDoorGroupStatus(DoorOperationalState state) {
    std::vector<SpaceDoorGroup*> available;
    for (auto& group : SpaceDoorsGroups)
        if (group.available) available.push_back(&group);
    // With every group taken the call changes nothing and makes no random draw.
    if (available.empty()) return;
    auto* group =
        available[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(available.size())))];
    group->available = false;
    for (auto& door : group->doors)
        if (door) door->SetDoorState(state);
}

void ShipModule::RandomlyCloseDoors() {
    SetDoorGroupStatus(DoorOperationalState::Damaged);
}

void ShipModule::ResetDoors() {
    for (auto& group : SpaceDoorsGroups) {
        group.available = true;
        for (auto& door : group.doors)
            if (door) door->SetDoorState(DoorOperationalState::Working);
    }
}

} // namespace quelvar
