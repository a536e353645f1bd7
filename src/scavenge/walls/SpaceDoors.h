/*
 * Declares doors whose condition is split in two: doorOperational says what may move them, and the
 * private _areOpen says where they are. SpaceDoors owns both occupant lists, but SpaceDoorsBlock
 * fills the blockers' list from its own trigger. The doors read that list before closing, from the
 * damaged cycle and from the trigger exit.
 */
#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/physics/Colliders.h"
#include "survival/crew/AuthoredSprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class Animator;
class SpriteRenderer;
} // namespace platform
class Material;
class MaterialRenderer;

enum class DoorOperationalState { Working = 0, Damaged = 1, NonWorking = 2 };
std::optional<DoorOperationalState> DoorOperationalStateNamed(std::string_view name);

// The look of the doors in one state. The first row whose state matches is used; without a match
// the previous look and clips remain.
struct DoorTypeMaterial {
    const Material* materialA = nullptr;
    const Material* materialB = nullptr;
    AuthoredSprite lights;
    DoorOperationalState state = DoorOperationalState::Working;
    std::string DoorOpeningClipName;
    std::string DoorClosingClipName;
};

// A pair of sliding doors. Working ones open for whoever comes into the
// trigger; damaged ones cycle on their own behind a row of countdown lights.
// The leaves' colliders are solid only while the doors are closed.
class SpaceDoors : public TZBehaviour, public platform::IPhysicsListener {
public:
    // Read at start. Later changes should go through SetDoorState, since writing the field alone
    // swaps no materials and starts or stops no cycle.
    DoorOperationalState doorOperational = DoorOperationalState::Working;
    std::vector<DoorTypeMaterial> materials;
    platform::Weak<MaterialRenderer> doorA;
    platform::Weak<MaterialRenderer> doorB;
    std::vector<platform::Weak<platform::Collider>> Leaves;
    std::string DoorOpeningSoundPath = "event:/Scavenge/SFX/Rooms/Door";
    // Seconds for the whole phase, divided among lightsA: 3 seconds over 3 lights is 1 second per
    // light.
    float closedTime = 3;
    float openedTime = 3;
    // The length of this list sets the number of countdown steps; lightsB follows by index.
    std::vector<platform::Weak<platform::SpriteRenderer>> lightsA;
    std::vector<platform::Weak<platform::SpriteRenderer>> lightsB;

    bool AreOpen() const { return _areOpen; }
    const std::vector<platform::Weak<platform::SceneObject>>& PlayerInRange() const { return _playerInRange; }
    // Returned for writing because SpaceDoorsBlock adds and removes its entries here.
    std::vector<platform::Weak<platform::SceneObject>>& BlockersInDoors() { return _blockersInDoors; }

    void SetDoorState(DoorOperationalState state);
    void SetDoorState(bool open);
    // These three change the operational state and keep _areOpen, so the leaves stay where they
    // are at the moment of the call.
    void ChangeDoorToCycle() { SetDoorState(DoorOperationalState::Damaged); }
    void ChangeDoorToClose() { SetDoorState(DoorOperationalState::NonWorking); }
    void ChangeDoorToOpen() { SetDoorState(DoorOperationalState::Working); }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void CustomStart() override;

private:
    platform::Routine CycleDoorState();
    platform::Routine WaitStep(float seconds);
    void SetLight(size_t index, bool on);

    platform::Weak<platform::Animator> _animator;
    std::string _doorOpeningClipName;
    std::string _doorClosingClipName;
    bool _areOpen = false;
    std::vector<platform::Weak<platform::SceneObject>> _playerInRange;
    std::vector<platform::Weak<platform::SceneObject>> _blockersInDoors;
};

// The doorway's trigger: what stands in it keeps damaged doors from closing.
class SpaceDoorsBlock : public TZBehaviour, public platform::IPhysicsListener {
public:
    platform::Weak<SpaceDoors> doors;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

} // namespace quelvar
