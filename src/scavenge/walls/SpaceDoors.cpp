/*
 * Moves a pair of doors through two overloads of SetDoorState. The one that takes an operational
 * state swaps materials, clips and light pictures and decides whether the timed cycle runs; the
 * one that takes a bool drives sound, animation and the leaf colliders. Trigger calls move the
 * doors only in the Working state, while CycleDoorState flips them in the Damaged state. Both
 * paths end in the shared _areOpen flag and consult the weak list of objects standing in the
 * doorway.
 */
#include "scavenge/walls/SpaceDoors.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/walls/MaterialRenderer.h"

#include <algorithm>

namespace quelvar {

using platform::SceneObject;
using platform::Weak;

namespace {

// Takes out one entry per call. An object listed by two enter calls therefore stays in the list
// until its second exit.
void RemoveFirst(std::vector<Weak<SceneObject>>& list, const SceneObject* object) {
    auto found =
        std::find_if(list.begin(), list.end(), [object](const auto& entry) { return entry.Get() == object; });
    if (found != list.end()) list.erase(found);
}

// Gone objects leave no trace in the lists.
bool IsEmpty(std::vector<Weak<SceneObject>>& list) {
    // Prunes before testing, so an object destroyed without an exit call cannot hold the doors
    // open.
    std::erase_if(list, [](const auto& entry) { return !entry; });
    return list.empty();
}

} // namespace

std::optional<DoorOperationalState> DoorOperationalStateNamed(std::string_view name) {
    if (name == "Working") return DoorOperationalState::Working;
    if (name == "Damaged") return DoorOperationalState::Damaged;
    if (name == "NonWorking") return DoorOperationalState::NonWorking;
    return std::nullopt;
}

void SpaceDoors::CustomStart() {
    _animator = Object().GetComponent<platform::Animator>();
    // Applies the authored state through the same path as later changes, so doors authored as
    // Damaged begin to cycle here.
    SetDoorState(doorOperational);
}

void SpaceDoors::SetDoorState(DoorOperationalState state) {
    doorOperational = state;
    // Ends a running cycle before another may start; two cycles at once would both flip the same
    // doors. The open flag and the lights keep the values they had.
    StopAllRoutines();
    const auto row = std::find_if(materials.begin(), materials.end(),
                                  [state](const auto& entry) { return entry.state == state; });
    if (row != materials.end()) {
        if (auto* a = doorA.Get()) a->SetSharedMaterials({row->materialA});
        if (auto* b = doorB.Get()) b->SetSharedMaterials({row->materialB});
        _doorOpeningClipName = row->DoorOpeningClipName;
        _doorClosingClipName = row->DoorClosingClipName;
        // A row without a named light picture clears the picture of the lights.
        const auto sprite = row->lights.Name().empty() ? std::nullopt : row->lights.Get();
        for (auto* lights : {&lightsA, &lightsB})
            for (auto& light : *lights)
                if (light) light->Picture = sprite;
    }
    for (auto& leaf : Leaves)
        if (leaf) leaf->SetEnabled(!_areOpen);
    if (state == DoorOperationalState::Damaged) StartRoutine(CycleDoorState());
}

void SpaceDoors::SetDoorState(bool open) {
    // Tested before _areOpen changes, so the sound plays only on the step from closed to open and
    // repeated open calls stay silent.
    if (open && !_areOpen && !DoorOpeningSoundPath.empty())
        platform::AudioSystem::Main().PlayOneShot(DoorOpeningSoundPath, Object().Transform().Position());
    if (auto* animator = _animator.Get()) {
        const auto& clip = open ? _doorOpeningClipName : _doorClosingClipName;
        if (!clip.empty()) animator->Play(clip);
    }
    _areOpen = open;
    for (auto& leaf : Leaves)
        if (leaf) leaf->SetEnabled(!open);
}

// The index is checked against each list, so the two sides may have different numbers of lights.
void SpaceDoors::SetLight(size_t index, bool on) {
    for (auto* lights : {&lightsA, &lightsB})
        if (index < lights->size())
            if (auto* light = (*lights)[index].Get()) light->SetEnabled(on);
}

platform::Routine SpaceDoors::WaitStep(float seconds) {
    // At least one frame, so a door never holds the frame loop up.
    float waited = 0;
    do {
        co_await platform::NextFrame();
        waited += static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    } while (waited < seconds);
}

// With three lights, closedTime 3 and doors that start closed, one light comes on about every
// second, then the doors open. With openedTime 3 the lights go out again one per second, last to
// first.
platform::Routine SpaceDoors::CycleDoorState() {
    while (true) {
        const size_t n = lightsA.size();
        // Without lights each phase is one wait of its whole time.
        if (n == 0) {
            co_await StartRoutine(WaitStep(closedTime));
        }
        for (size_t i = 0; i < n; ++i) {
            co_await StartRoutine(WaitStep(closedTime / static_cast<float>(n)));
            SetLight(i, true);
        }
        SetDoorState(!_areOpen);
        if (n == 0) {
            co_await StartRoutine(WaitStep(openedTime));
        }
        // The test comes before the decrement, so the unsigned index runs 2, 1, 0 for three lights
        // and the loop is skipped for none.
        for (size_t i = n; i-- > 0;) {
            co_await StartRoutine(WaitStep(openedTime / static_cast<float>(n)));
            SetLight(i, false);
        }
        // Checked each frame with no time limit: the doors stay as they are while something stands
        // in the doorway.
        while (!IsEmpty(_blockersInDoors))
            co_await platform::NextFrame();
        SetDoorState(!_areOpen);
    }
}

void SpaceDoors::OnTriggerEnter(platform::Collider& other) {
    if (doorOperational != DoorOperationalState::Working) return;
    _playerInRange.emplace_back(&other.Object());
    if (!_areOpen) SetDoorState(true);
}

void SpaceDoors::OnTriggerExit(platform::Collider& other) {
    if (doorOperational != DoorOperationalState::Working) return;
    RemoveFirst(_playerInRange, &other.Object());
    // Both lists must be empty, so one visitor leaving does not shut the doors on another.
    if (IsEmpty(_playerInRange) && IsEmpty(_blockersInDoors)) SetDoorState(false);
}

void SpaceDoorsBlock::OnTriggerEnter(platform::Collider& other) {
    if (auto* door = doors.Get()) door->BlockersInDoors().emplace_back(&other.Object());
}

void SpaceDoorsBlock::OnTriggerExit(platform::Collider& other) {
    if (auto* door = doors.Get()) RemoveFirst(door->BlockersInDoors(), &other.Object());
}

} // namespace quelvar
