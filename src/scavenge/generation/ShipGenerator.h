#pragma once

#include "core/base/TZBehaviour.h"
#include "core/flow/GameManager.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"

#include <functional>

namespace quelvar::platform {
class Scene;
class SceneObject;
} // namespace quelvar::platform

namespace quelvar {

class RescurePodEntrance;

// What a generated ship hands to the run.
struct GeneratedShip {
    platform::Weak<RescurePodEntrance> Pod;
    platform::Weak<platform::SceneObject> SpawnPoint;
};

// Stands in for the ship generator until its own issue: builds a fixed test
// ship in the scavenge scene (floor, walls, pod, spawn point).
class ShipGenerator : public TZBehaviour {
public:
    using ShipBuilder = std::function<GeneratedShip(platform::SceneObject& ship)>;

    // The fixed test ship: a 12 x 8 room, the spawn point on the left, the pod on the right.
    static GeneratedShip BuildTestShip(platform::SceneObject& ship);

    // Tests give ships of their own, or ones that fail.
    ShipBuilder Builder = BuildTestShip;

    static ShipGenerator* I() { return _instance.Get(); }

    // Throws what the builder throws.
    platform::Routine GenerateShip();
    void DisableItems() { _itemsEnabled = false; }
    void EnableItems() { _itemsEnabled = true; }
    bool ItemsEnabled() const { return _itemsEnabled; }
    RescurePodEntrance* GetRescurePodEntrance() const { return _ship.Pod.Get(); }
    platform::SceneObject* SpawnPoint() const { return _ship.SpawnPoint.Get(); }
    // The scenes a transition out of the run unloads: the test ship lives in the scavenge scene.
    GameManager::SceneList GetScavangeScenes() const;
    // A restart or quit from the pause menu is under way.
    bool IsUnloading() const { return _isUnloading; }
    void SetUnloading(bool unloading) { _isUnloading = unloading; }

protected:
    void CustomAwake() override { _instance = this; }
    void CustomTeardown() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Weak<ShipGenerator> _instance;

    GeneratedShip _ship;
    bool _itemsEnabled = false;
    bool _isUnloading = false;
};

} // namespace quelvar
