#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/random/MersenneTwisterRandom.h"

#include <vector>

namespace quelvar {

class ItemSpawnPoint;
class PriorityItemSpawnPoint;
class ScavangeItemData;
class ScavangeItemsDatabase;

// Puts the run's items on the ship's spawn points. The item seed seeds the
// placement's own stream, which later placement draws (soup drops, resource
// amounts) go on using.
class ItemsDistribute {
public:
    ScavangeItemsDatabase* itemsDatabase = nullptr;

    // The database renews its kinds, then the captain joins the crew.
    void Reset();
    // The generator's own list, not a copy.
    void AddSpawnPoints(std::vector<platform::Weak<ItemSpawnPoint>>& points) { _spawnPoints = &points; }
    platform::Routine SpawnItems(int seed, std::vector<platform::Weak<PriorityItemSpawnPoint>> priority);
    // The placement without its first frame's wait, for the routine and for tests.
    void PlaceItems(int seed, std::vector<platform::Weak<PriorityItemSpawnPoint>> priority);
    // Replaces the seeded stream (tests script their draws).
    void SetStream(platform::IRandomSource& stream) { _override = &stream; }
    platform::IRandomSource& Stream() { return _override ? *_override : _stream; }

private:
    std::vector<platform::Weak<ItemSpawnPoint>>* _spawnPoints = nullptr;
    platform::MersenneTwisterRandom _stream{0};
    platform::IRandomSource* _override = nullptr;
};

} // namespace quelvar
