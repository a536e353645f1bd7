#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"
#include "platform/physics/Colliders.h"

#include <string>
#include <vector>

namespace quelvar {

class GlobalBoolVariable;
class ItemSpawnPoint;
class ScavangeItemData;

// A soup machine: when the captain bumps into it after its own soup is gone,
// it drops one more, up to its limit.
class DropSoup : public TZBehaviour, public platform::IPhysicsListener {
public:
    // The template of the point a dropped soup lies on.
    std::string _itemSpawnPoint;
    const ScavangeItemData* _soup = nullptr;
    int _maxSoupsToDrop = 1;
    // Our y is depth: the drop lands this far in front of the machine.
    platform::Vector3 _offset{0.225f, -0.75f, 0};
    GlobalBoolVariable* _isTutorial = nullptr;

    int SoupDropped() const { return _soupDropped; }
    const std::vector<platform::Weak<platform::SceneObject>>& DroppedSoups() const { return _droppedSoups; }
    void ResetDroppedSoups();

    void OnCollisionEnter(platform::Collider& other) override;

protected:
    void CustomStart() override;

private:
    void Drop();

    int _soupDropped = 0;
    platform::Weak<ItemSpawnPoint> _insideSoup;
    std::vector<platform::Weak<platform::SceneObject>> _droppedSoups;
};

} // namespace quelvar
