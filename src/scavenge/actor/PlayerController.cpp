#include "scavenge/actor/PlayerController.h"

#include "core/random/RandomCollectionOperations.h"
#include "platform/log/Log.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "survival/crew/CharacterList.h"

#include "platform/input/InputPlayer.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/run/ScavengeManager.h"

#include <algorithm>
#include <cmath>

namespace quelvar {

void PlayerController::CustomAwake() {
    _instance = this;
    _actor = Object().GetComponent<ActorBrain>();
    _body = Object().GetComponent<platform::Rigidbody>();
}

void PlayerController::CustomTeardown() {
    if (_instance.Get() == this) _instance.Reset();
}

int PlayerController::AvailableHands() const {
    auto* actor = _actor.Get();
    return actor ? actor->HandsCount() : 0;
}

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
    target->HighLight(CheckIfCrewSpaceAvailable(data ? data->survivalItemRef : nullptr) ? AvailableHands()
                                                                                        : 0);
}

void PlayerController::AddSpawnPointInRange(ItemSpawnPoint* point) {
    if (!point || !point->IsItemAvailable()) return;
    if (!_currentInteractedSpawnPoint.empty())
        if (auto* target = _currentInteractedSpawnPoint.back().Get()) target->DeHighLight();
    _currentInteractedSpawnPoint.emplace_back(point);
    HighlightTarget();
}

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

void PlayerController::Init(const platform::InputPlayer& player, ScavengeManager& manager) {
    _player = &player;
    _manager = &manager;
    if (auto* actor = _actor.Get()) actor->SetPlayer(&player);
}

void PlayerController::StopMovement() {
    _stopMovement = true;
    _horizontal = 0;
    _vertical = 0;
}

void PlayerController::CustomUpdate() {
    if (_jumped) return;
    // No catch animation yet: a hold for a catch or a drop ends at once.
    _pauseMovement = false;
    if (_pause || _pauseMovement || _stopMovement || !_player) return;
    float h = _player->GetAxis(HORIZONTAL);
    float v = _player->GetAxis(VERTICAL);
    const float length = std::sqrt(h * h + v * v);
    if (length > 1) {
        h /= length;
        v /= length;
    }
    _horizontal = h;
    _vertical = v;
    if (std::abs(v) > 0.1f || std::abs(h) > 0.1f) _hasEverMoved = true;
    if (_player->GetButtonDown(PICK_UP)) DecideAction();
}

void PlayerController::DecideAction() {
    // Items and hands come with the captain-and-pick-up issue: the hands are always empty,
    // so a press in the pod in the last seconds ends the hunt, and any other finds nothing.
    auto* manager = _manager.Get();
    const bool dropAllowed = manager && (manager->ScavengeState() == ScavengeState::Hunt ||
                                         manager->ScavengeState() == ScavengeState::Tutorial);
    if (_isNearRescuePod && dropAllowed && manager->CanActiveJump()) {
        manager->SkipToOutro();
        return;
    }
    if (auto* actor = _actor.Get()) actor->SendEvent(ActorEvents::PickUpFail_NoItemAvailable);
}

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

void PlayerController::OnCollisionEnter(platform::Collider& other) {
    if (other.Object().Layer() != FURNITURE_LAYER) return;
    if (auto* actor = _actor.Get()) actor->SendEvent(ActorEvents::FurnitureCollision);
}

void PlayerController::Jump(platform::Vector3 entrancePosition) {
    if (_jumped) return;
    _jumped = true;
    _pauseMovement = true;
    StartRoutine(JumpTo({entrancePosition.X, entrancePosition.Y - JUMP_DEPTH_OFFSET, entrancePosition.Z}));
}

platform::Routine PlayerController::JumpTo(platform::Vector3 target) {
    co_await platform::WaitForSeconds(JumpDelay);
    auto& transform = Object().Transform();
    const platform::Vector3 start = transform.Position();
    float counter = 0;
    const float step = JumpTweenDuration > 0 ? 1.0f / JumpTweenDuration : 1e9f;
    while (counter < 1) {
        counter += static_cast<float>(platform::Engine::Current().Clock().DeltaTime()) * step;
        const float t = std::clamp(counter, 0.0f, 1.0f);
        const float s = 3 * t * t - 2 * t * t * t;
        transform.SetPosition({start.X + (target.X - start.X) * s, start.Y + (target.Y - start.Y) * s,
                               start.Z + (target.Z - start.Z) * s});
        co_await platform::NextFrame();
    }
    transform.SetPosition(target);
}

} // namespace quelvar
