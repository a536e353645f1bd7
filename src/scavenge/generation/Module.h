#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <vector>

namespace quelvar {

class ItemSpawnPoint;

// The component on a root object of every scene a module loader loads.
class Module : public TZBehaviour {
public:
    // Once the scene has been placed.
    virtual void Load() = 0;
    virtual void Unload() = 0;
};

// A room scene's module: the spawn points that registered in it.
class Room : public Module {
public:
    void Load() override {}
    void Unload() override {}

    void RegisterSpawnPoint(ItemSpawnPoint& point);
    const std::vector<platform::Weak<ItemSpawnPoint>>& SpawnPoints() const { return _spawnPoints; }

private:
    std::vector<platform::Weak<ItemSpawnPoint>> _spawnPoints;
};

// Marks the ship's root object.
class Ship : public TZBehaviour {};

} // namespace quelvar
