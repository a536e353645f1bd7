#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"
#include "platform/physics/Colliders.h"
#include "scavenge/generation/RoomTypes.h"
#include "scavenge/items/ScavangeItemData.h"

#include <optional>

namespace quelvar {

class ScavengeItem;
namespace platform {
class IRandomSource;
class SpriteRenderer;
} // namespace platform

// Where an item lies on the ship; tells the avatar when it is in reach.
class ItemSpawnPoint : public TZBehaviour, public platform::IPhysicsListener {
public:
    static constexpr uint32_t CharacterMask = 1024;

    ESpawnPointType SpawnType = ESpawnPointType::Standard;
    platform::Weak<platform::CircleCollider> Collider;
    // Hidden once the point is in play.
    platform::Weak<platform::SpriteRenderer> Marker;

    ScavengeItem* Item() const { return _currentItem.Get(); }
    ScavengeItem* ExItem() const { return _exItem.Get(); }
    // It holds an item that can be collected.
    bool IsItemAvailable() const;
    void SetRoomType(RoomType type) { _roomType = type; }
    RoomType GetRoomType() const { return _roomType; }

    // Draws the template from the stream; without one the point stays empty.
    void AssignItem(const ScavangeItemData& data, platform::IRandomSource& random);
    // The soup machine's form: turned by the Euler angles once placed.
    void AssignItem(const ScavangeItemData& data, platform::Vector3 rotation,
                    platform::IRandomSource& random);
    void HighLight(int freeHands) const;
    void DeHighLight() const;
    void Collect(float pickUpDelay);
    void Restore(const ScavangeItemData& data);
    void CheckIfInPlayerRange();

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void CustomStart() override;
    virtual platform::Routine FirstFrame();
    void HideMarker();

private:
    void Place(const ScavangeItemData& data, std::optional<platform::Vector3> rotation,
               platform::IRandomSource& random);

    RoomType _roomType = RoomType::Bathroom;
    platform::Weak<ScavengeItem> _currentItem;
    platform::Weak<ScavengeItem> _exItem;
};

// Holds a fixed item (the tutorial's); does not register with its room.
class PriorityItemSpawnPoint : public ItemSpawnPoint {
public:
    const ScavangeItemData* SpawnItem = nullptr;
    RoomType SpawnRoomType = RoomType::Bathroom;

    void AssignItem(platform::IRandomSource& random);

protected:
    platform::Routine FirstFrame() override;
};

// Made while playing (a soup machine's drop); does not register.
class RuntimeItemSpawnPoint : public ItemSpawnPoint {
protected:
    platform::Routine FirstFrame() override;
};

} // namespace quelvar
