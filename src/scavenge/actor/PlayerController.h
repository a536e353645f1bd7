#pragma once

#include "core/base/TZBehaviour.h"
#include "core/events/GenericEvent.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vector.h"
#include "platform/physics/Colliders.h"
#include "scavenge/run/ScavengeManager.h"

#include <vector>

namespace quelvar::platform {
class InputPlayer;
class SceneObject;
} // namespace quelvar::platform

namespace quelvar {

class ActorBrain;
class CharacterAnimationController;
class HandsController;
class IItem;
class ScavangeItemData;
class ItemSpawnPoint;
class ScavengeManager;

enum class PickUpResult {
    Success = 0,
    NoItemAvailable = 1,
    NoHandsAvailable = 2,
    Crew_norSpaceAvailable = 3
};

// Reads the player's input, moves the avatar every physics step, picks up
// what is in reach, empties the hands into the pod and makes the final jump
// into it.
class PlayerController : public TZBehaviour {
public:
    static constexpr int HORIZONTAL = 2;
    static constexpr int VERTICAL = 3;
    static constexpr int PICK_UP = 4;
    // Input below this on both axes is not a move.
    static constexpr float MOVE_THRESHOLD = 0.1f;
    // The jump lands this far in front of the entrance, along the depth.
    static constexpr float JUMP_DEPTH_OFFSET = 0.6f;

    platform::Weak<platform::SceneObject> CameraTarget;
    GenericEvent<const ScavangeItemData&, ItemSpawnPoint&> OnPickUp;
    GenericEvent<> OnAirlockDrop;
    float JumpDelay = 0.2f;
    float JumpTweenDuration = 0.6f;

    static constexpr int MAX_CREW_SIZE = 4;

    // The most recently created avatar.
    static PlayerController* Instance() { return _instance.Get(); }

    void Init(const platform::InputPlayer& player, ScavengeManager& manager, HandsController* hands);

    // The newest point in reach is the target, outlined by the hands still free.
    void AddSpawnPointInRange(ItemSpawnPoint* point);
    void RemoveSpawnPointFromRange(ItemSpawnPoint* point);
    const std::vector<platform::Weak<ItemSpawnPoint>>& SpawnPointsInRange() const {
        return _currentInteractedSpawnPoint;
    }
    // The hand bar's free slots; without one, every hand.
    int AvailableHands() const;
    bool AreHandsFull() const;

    PickUpResult TryCollect();
    void ClearHand();
    void ClearHandForced();
    bool IsDropping() const { return _isDropping; }
    // False for a crew member whose crew list is full.
    static bool CheckIfCrewSpaceAvailable(const IItem* item);
    ActorBrain* Actor() const { return _actor.Get(); }

    void PauseCharacter() { _pause = true; }
    void UnpauseCharacter() { _pause = false; }
    void StopMovement();
    bool IsPaused() const { return _pause; }
    bool IsMovementStopped() const { return _stopMovement; }

    void RescuePodEnter();
    void RescuePodExit();
    bool IsNearRescuePod() const { return _isNearRescuePod; }

    // Only the first call jumps.
    void Jump(platform::Vector3 entrancePosition);
    bool HasEverMoved() const { return _hasEverMoved; }
    void SetHasEverMoved(bool moved) { _hasEverMoved = moved; }

protected:
    void CustomAwake() override;
    void CustomTeardown() override;
    void CustomUpdate() override;
    void FixedUpdate() override;

private:
    platform::Routine JumpTo(platform::Vector3 target);
    platform::Routine DelayedClearHand();
    // False, ending the drop, when nothing is held.
    bool AnnounceDrop();
    void FinishDrop();
    void DecideAction();
    void NoItemAvailable();
    // Movement held and a catch played on the newest avatar.
    static void HoldForCatch();
    ScavengeState RunState() const;

    void HighlightTarget();

    inline static platform::Weak<PlayerController> _instance;
    std::vector<platform::Weak<ItemSpawnPoint>> _currentInteractedSpawnPoint;
    platform::Weak<ActorBrain> _actor;
    platform::Weak<platform::Rigidbody> _body;
    platform::Weak<ScavengeManager> _manager;
    platform::Weak<HandsController> _hands;
    platform::Weak<CharacterAnimationController> _animationController;
    const platform::InputPlayer* _player = nullptr;
    bool _pause = true;
    bool _pauseMovement = false;
    bool _isNearRescuePod = false;
    bool _stopMovement = false;
    bool _jumped = false;
    bool _hasEverMoved = false;
    bool _isDropping = false;
    float _horizontal = 0;
    float _vertical = 0;
};

} // namespace quelvar
