/*
 * Records spawn points as weak references, in call order, keeping duplicates.
 */
#include "scavenge/generation/Module.h"

#include "scavenge/items/ItemSpawnPoint.h"

namespace quelvar {

void Room::RegisterSpawnPoint(ItemSpawnPoint& point) {
    _spawnPoints.emplace_back(&point);
}

} // namespace quelvar
