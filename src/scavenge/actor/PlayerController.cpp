/*
 * Reads the input once per frame and stores the direction, which FixedUpdate turns into velocity
 * at the physics rate. The pick-up button goes through DecideAction, which either collects the
 * newest point in reach or starts a drop into the pod. Pick-ups and drops both hold the avatar
 * until the catch animation is over. Spawn points in reach are kept in order of arrival, with the
 * last one as the target. Once the jump starts, a routine moves the avatar and input is no longer
 * read.
 */
#include "scavenge/actor/PlayerController.h"

#include "core/random/RandomCollectionOperations.h"
#include "platform/input/InputPlayer.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/actor/CharacterAnimationController.h"
#include "scavenge/actor/HandsController.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "scavenge/run/ScavengeClock.h"
#include "survival/crew/CharacterList.h"

#include <algorithm>
#include <cmath>

namespace quelvar {

namespace {

// The run's own delays, for an avatar without a run.
const float DEFAULT_DROP_DELAY = ScavengeManager::Settings{}.DropDelay;
const float DEFAULT_PICK_UP_DELAY = ScavengeManager::Settings{}.PickUpDelay;

} // namespace

void PlayerController::CustomAwake() {
    _instance = this;
    _actor = Object().GetComponent<ActorBrain>();
    _body = Object().GetComponent<platform::Rigidbody>();
    _animationController = Object().GetComponentInChildren<CharacterAnimationController>();
}

void PlayerController::CustomTeardown() {
    _manager.Reset();
    // A newer avatar may have taken the place already, and it must stay registered.
    if (_instance.Get() == this) _instance.Reset();
}

// With neither a hand bar nor an actor the answer is 0, which AreHandsFull takes as full.
int PlayerController::AvailableHands() const {
    if (auto* hands = _hands.Get()) return hands->AvailableHands();
    auto* actor = _actor.Get();
    return actor ? actor->HandsCount() : 0;
}

bool PlayerController::AreHandsFull() const {
    return AvailableHands() <= 0;
}

// Items that are not crew members pass, and so does a crew member without a list. With a limit of
// 4, a list of three still has room and a list of four does not.
bool PlayerController::CheckIfCrewSpaceAvailable(const IItem* item) {
    const auto* crew = dynamic_cast<const ScavengeCharacterItem*>(item);
    return !crew || !crew->characterList || crew->characterList->GetCharacterCount() < MAX_CREW_SIZE;
}

void PlayerController::HighlightTarget() {
    if (_currentInteractedSpawnPoint.empty()) return;
    auto* target = RandomCollectionOperations::LastElement(_currentInteractedSpawnPoint).Get();
    if (!target) return;
    const auto* item = target->Item();
    const auto* data = item ? item->ScavengeItemData() : nullptr;
    // A full crew is passed on as 0 free hands, so the target is outlined as it would be with full
    // hands.
    target->HighLight(CheckIfCrewSpaceAvailable(data ? data->survivalItemRef : nullptr) ? AvailableHands()
                                                                                        : 0);
}

void PlayerController::AddSpawnPointInRange(ItemSpawnPoint* point) {
    if (!point || !point->IsItemAvailable()) return;
    // The old target loses its outline before the new point is appended, since only the last entry
    // may be lit.
    if (!_currentInteractedSpawnPoint.empty())
        if (auto* target = _currentInteractedSpawnPoint.back().Get()) target->DeHighLight();
    _currentInteractedSpawnPoint.emplace_back(point);
    HighlightTarget();
}

// The leaving point is unlit and removed together with entries whose points are gone, and then
// whichever point is now last gets the outline. An exception on the way is logged and does not
// reach the caller.
void PlayerController::RemoveSpawnPointFromRange(ItemSpawnPoint* point) {
    if (!point) return;
    try {
        point->DeHighLight();
        auto found = std::find_if(_currentInteractedSpawnPoint.begin(), _currentInteractedSpawnPoint.end(),
                                  [point](const auto& entry) { return entry.Get() == point; });
        if (found != _currentInteractedSpawnPoint.end()) _currentInteractedSpawnPoint.erase(found);
        std::erase_if(_currentInteractedSpawnPoint, [](const auto& entry) { return !entry; });
        HighlightTarget();
    } catch (const std::exception& error) {
        platform::Log::Error("{0}", error.what());
    }
}

// The player is kept as a plain pointer and has to outlive the avatar's use of it. The hand bar is
// set up only when there is an actor to take the hand count from.
void PlayerController::Init(const platform::InputPlayer& player, ScavengeManager& manager,
                            HandsController* hands) {
    _player = &player;
    _manager = &manager;
    _hands = hands;
    auto* actor = _actor.Get();
    if (actor) actor->SetPlayer(&player);
    if (hands && actor) hands->Init(manager, *actor);
}

// Nothing in this class clears _stopMovement again, so the stop is final for this avatar. The
// stored direction and the animator's input are zeroed because CustomUpdate no longer refreshes
// them.
void PlayerController::StopMovement() {
    _stopMovement = true;
    _horizontal = 0;
    _vertical = 0;
    if (auto* animation = _animationController.Get()) animation->SetInput(0, 0);
}

void PlayerController::CustomUpdate() {
    // Leaving here also keeps the hold that Jump sets, which the next step would otherwise lift.
    if (_jumped) return;
    auto* animation = _animationController.Get();
    // A hold for a catch or a drop lasts as long as the catch animation.
    if (!animation || !animation->DoingCatch()) _pauseMovement = false;
    if (_pause || _pauseMovement || _stopMovement || !_player) return;
    float h = _player->GetAxis(HORIZONTAL);
    float v = _player->GetAxis(VERTICAL);
    const float squared = h * h + v * v;
    // Keeps diagonals from being faster: an input of (1, 1) has a squared length of 2 and becomes
    // about (0.71, 0.71). Shorter inputs stay as they are, so a half-tilted stick walks slower.
    if (squared > 1) {
        const float length = std::sqrt(squared);
        h /= length;
        v /= length;
    }
    _horizontal = h;
    _vertical = v;
    if (animation) animation->SetInput(v, h);
    if (std::abs(v) > MOVE_THRESHOLD || std::abs(h) > MOVE_THRESHOLD) {
        _hasEverMoved = true;
        if (auto* actor = _actor.Get()) ActorBrain::PlaySound(actor->PlayerSounds.Running);
    }
    // Read after the checks above, so a press while the avatar is paused or held does nothing.
    if (_player->GetButtonDown(PICK_UP)) DecideAction();
}

// Without a run the state is Loading, which keeps DecideAction from choosing a drop.
ScavengeState PlayerController::RunState() const {
    auto* manager = _manager.Get();
    return manager ? manager->ScavengeState() : ScavengeState::Loading;
}

// A free hand puts collecting before dropping, even beside the pod. With full hands beside the pod
// the drop wins over an item in reach. With full hands elsewhere the pick-up is still tried, so
// that the player gets the signals for too few hands.
void PlayerController::DecideAction() {
    const bool inReach = !_currentInteractedSpawnPoint.empty();
    const ScavengeState state = RunState();
    if (inReach && !AreHandsFull())
        TryCollect();
    else if (_isNearRescuePod && (state == ScavengeState::Hunt || state == ScavengeState::Tutorial))
        ClearHand();
    else if (inReach)
        TryCollect();
    else
        NoItemAvailable();
}

void PlayerController::NoItemAvailable() {
    if (auto* actor = _actor.Get()) actor->SendEvent(ActorEvents::PickUpFail_NoItemAvailable);
    if (auto* hands = _hands.Get()) hands->NoItemAvailable();
}

void PlayerController::HoldForCatch() {
    auto* newest = Instance();
    if (!newest) return;
    newest->_pauseMovement = true;
    if (auto* animation = newest->_animationController.Get()) animation->Catch = true;
}

// The checks for an item, for free hands and for crew space all come before any change, so a
// failed try leaves the hands and the point as they were. After a success the order is hold, hand
// bar, point, events.
PickUpResult PlayerController::TryCollect() {
    auto* actor = _actor.Get();
    if (actor) actor->SendEvent(ActorEvents::PickUpTry);
    auto* point = _currentInteractedSpawnPoint.empty()
                      ? nullptr
                      : RandomCollectionOperations::LastElement(_currentInteractedSpawnPoint).Get();
    auto* item = point && point->IsItemAvailable() ? point->Item() : nullptr;
    const auto* data = item ? item->ScavengeItemData() : nullptr;
    if (!data) {
        NoItemAvailable();
        return PickUpResult::NoItemAvailable;
    }
    auto* hands = _hands.Get();
    // An item is taken whole or not at all: weight 2 with one free hand fails.
    if (AvailableHands() < data->Weight) {
        if (actor) {
            ActorBrain::PlaySound(actor->PlayerSounds.Nope);
            actor->SendEvent(ActorEvents::PickUpFail_NotEnoughHands);
        }
        item->SendEvent(ScavengeItemEvents::PickUpFail_NotEnoughHands);
        if (hands) hands->NotEnoughHands();
        return PickUpResult::NoHandsAvailable;
    }
    if (!CheckIfCrewSpaceAvailable(data->survivalItemRef)) {
        if (actor) {
            actor->SendEvent(ActorEvents::Crew_NoSpaceLeft);
            ActorBrain::PlaySound(actor->PlayerSounds.Nope);
        }
        return PickUpResult::Crew_norSpaceAvailable;
    }
    HoldForCatch();
    // Counted before the point leaves the range, so the next target shows the hands left.
    if (hands) hands->SetHands(*data);
    auto* manager = _manager.Get();
    point->Collect(manager ? manager->GetPickUpDelay() : DEFAULT_PICK_UP_DELAY);
    if (actor) actor->SendEvent(ActorEvents::PickUpSuccess);
    OnPickUp.Invoke(*data, *point);
    // SetHands has already counted the item, so this tells whether this very pick-up used the last
    // hand.
    if (AreHandsFull() && actor) {
        ActorBrain::PlaySound(actor->PlayerSounds.FullInventory);
        actor->SendEvent(ActorEvents::HandFull);
    }
    return PickUpResult::Success;
}

void PlayerController::ClearHand() {
    auto* hands = _hands.Get();
    auto* manager = _manager.Get();
    // With nothing to drop, or a drop already under way, the press asks to leave instead, if the
    // run allows the jump.
    if (_isDropping || !hands || !hands->IsHoldingSomething()) {
        if (manager && manager->CanActiveJump())
            manager->SkipToOutro();
        else
            NoItemAvailable();
        return;
    }
    if (auto* actor = _actor.Get()) ActorBrain::PlaySound(actor->PlayerSounds.DropToShuttle);
    // Set before the routine starts, so a second press during the delay cannot start a second
    // drop.
    _isDropping = true;
    HoldForCatch();
    StartRoutine(DelayedClearHand());
}

// Empties the bar at once, without the delay, the sound or the actor and pod events of a drop.
void PlayerController::ClearHandForced() {
    if (auto* hands = _hands.Get()) hands->ClearHands();
}

// First half of a drop: the listeners hear of it while the items are still in the hands. With
// nothing held it clears _isDropping, since FinishDrop will not run.
bool PlayerController::AnnounceDrop() {
    auto* hands = _hands.Get();
    if (!hands || !hands->IsHoldingSomething()) {
        _isDropping = false;
        return false;
    }
    OnAirlockDrop.Invoke();
    auto* manager = _manager.Get();
    if (auto* actor = _actor.Get()) actor->SendEvent(ActorEvents::AboutToDropItemsToPod);
    if (auto* pod = manager ? manager->RescurePodEntrance() : nullptr)
        pod->SendEvent(RescurePodEntranceEvents::AboutToClearHands);
    hands->AbouToClearHands();
    return true;
}

// Looks up the manager, pod and hands afresh, because any of them may have gone during the delay.
// The hands are emptied before _isDropping falls, so the next drop starts from an empty bar.
void PlayerController::FinishDrop() {
    auto* manager = _manager.Get();
    if (auto* actor = _actor.Get()) actor->SendEvent(ActorEvents::DropItemsToPod);
    if (auto* pod = manager ? manager->RescurePodEntrance() : nullptr)
        pod->SendEvent(RescurePodEntranceEvents::ClearHands);
    if (auto* hands = _hands.Get()) hands->ClearHands();
    _isDropping = false;
}

platform::Routine PlayerController::DelayedClearHand() {
    if (!AnnounceDrop()) co_return;
    auto* manager = _manager.Get();
    const float dropDelay = manager ? manager->GetDropDelay() : DEFAULT_DROP_DELAY;
    co_await platform::WaitForSeconds(dropDelay);
    FinishDrop();
}

// A body keeps its last velocity, so a held, stopped or jumping avatar needs an explicit zero or
// it would drift on.
void PlayerController::FixedUpdate() {
    auto* body = _body.Get();
    auto* actor = _actor.Get();
    if (!body || !actor) return;
    if (_pauseMovement || _stopMovement || _jumped) {
        body->SetVelocity({0, 0});
        return;
    }
    body->SetVelocity({_horizontal * actor->Speed(), _vertical * actor->Speed()});
}

void PlayerController::RescuePodEnter() {
    _isNearRescuePod = true;
    if (auto* actor = _actor.Get()) actor->SendEvent(ActorEvents::RescurePodEntrance_Entered);
}

void PlayerController::RescuePodExit() {
    _isNearRescuePod = false;
    if (auto* actor = _actor.Get()) actor->SendEvent(ActorEvents::RescurePodEntrance_Exited);
}

// _jumped is set before the routine starts, which makes later calls return at once. An entrance at
// Y = 5 gives a landing point at Y = 4.4.
void PlayerController::Jump(platform::Vector3 entrancePosition) {
    if (_jumped) return;
    if (auto* animation = _animationController.Get()) animation->Jump();
    if (auto* actor = _actor.Get()) ActorBrain::PlaySound(actor->PlayerSounds.JumpToShuttle);
    _jumped = true;
    _pauseMovement = true;
    StartRoutine(JumpTo({entrancePosition.X, entrancePosition.Y - JUMP_DEPTH_OFFSET, entrancePosition.Z}));
}

platform::Routine PlayerController::JumpTo(platform::Vector3 target) {
    co_await platform::WaitForSeconds(JumpDelay);
    auto& transform = Object().Transform();
    // Taken after the delay, so the move starts from where the avatar stands then.
    const platform::Vector3 start = transform.Position();
    float counter = 0;
    // A duration of 0.6 advances the counter by about 1.67 per second. A duration of 0 or less
    // gets a huge step instead of a division by zero, so the first frame with any elapsed time
    // ends the move.
    const float step = JumpTweenDuration > 0 ? 1.0f / JumpTweenDuration : 1e9f;
    while (counter < 1) {
        counter += static_cast<float>(platform::Engine::Current().Clock().DeltaTime()) * step;
        const float t = std::clamp(counter, 0.0f, 1.0f);
        // Eases in and out: t = 0.25 gives 0.156, t = 0.5 gives 0.5, and t = 1 gives exactly 1.
        const float s = 3 * t * t - 2 * t * t * t;
        transform.SetPosition({start.X + (target.X - start.X) * s, start.Y + (target.Y - start.Y) * s,
                               start.Z + (target.Z - start.Z) * s});
        co_await platform::NextFrame();
    }
    transform.SetPosition(target);
}

} // namespace quelvar
