#pragma once

#include "platform/lifetime/Weak.h"
#include "scavenge/generation/Module.h"

#include <string>
#include <vector>

namespace quelvar {

class Material;
class RandomTemplateSpawner;
class RoomSlot;
class SpaceDoors;
class Wall;
enum class DoorOperationalState;

struct SpaceDoorGroup {
    bool available = true;
    std::string GroupName;
    std::vector<platform::Weak<SpaceDoors>> doors;
};

// One half of the ship: its room slots, hull walls and door groups.
class ShipModule : public Module {
public:
    std::vector<platform::Weak<RoomSlot>> RoomSlots;
    std::vector<platform::Weak<RandomTemplateSpawner>> FrontOutsideWalls;
    std::vector<platform::Weak<RandomTemplateSpawner>> BackOutsidetWalls;
    std::vector<platform::Weak<Wall>> StationWalls;
    std::vector<SpaceDoorGroup> SpaceDoorsGroups;

    // Each module starts with one damaged door group.
    void Load() override;
    void Unload() override {}
    void SetOutsideMaterial(const Material* material);
    // Damages (or sets) one group still available, picked by the process generator.
    void SetDoorGroupStatus(DoorOperationalState state);
    void RandomlyCloseDoors();
    void ResetDoors();

private:
    std::vector<platform::Weak<Wall>> _frontWalls;
    std::vector<platform::Weak<Wall>> _backtWalls;
};

} // namespace quelvar
