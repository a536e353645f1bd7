/*
 * Defines when each kind of tutorial task succeeds. Movement and waiting are checked in every
 * update, while pick-ups and airlock drops arrive through events of the avatar. The event tasks
 * keep the avatar they subscribed to in player, and Unsubscribe needs it to remove the handler, so
 * it must run before player is replaced. Each start first calls the base version, which rewinds
 * the hints.
 */
#include "scavenge/tutorial/TutorialTasks.h"

#include "platform/loop/Engine.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/generation/ShipGenerator.h"

#include <algorithm>

namespace quelvar {

namespace {

float FrameTime() {
    return static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
}

} // namespace

void MovementTask::TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) {
    ScavengeTutorialTask::TaskStart(manager, announcer);
    player = Avatar(manager);
    // This counter belongs to the movement delay and is separate from the base class's hint
    // counter.
    _counter = DelayChecking;
}

void MovementTask::TaskUpdate() {
    ScavengeTutorialTask::TaskUpdate();
    // Movement made during the delay still counts, since the avatar is asked afterwards whether it
    // has ever moved.
    if (_counter > 0) {
        _counter -= FrameTime();
        return;
    }
    auto* avatar = player.Get();
    if (!avatar || !avatar->HasEverMoved()) return;
    player.Reset();
    InvokeSuccess();
}

void PickUpTask::TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) {
    ScavengeTutorialTask::TaskStart(manager, announcer);
    // Each start works on the authored list, so a task run again after a lost hunt still has its items.
    _wanted = Items;
    if (auto* generator = ShipGenerator::I()) generator->EnableItems(Items);
    // Drops a subscription left from an earlier start that never succeeded.
    Unsubscribe();
    player = Avatar(manager);
    if (auto* avatar = player.Get())
        avatar->OnPickUp.Add(decltype(avatar->OnPickUp)::Handler::Bind<&PickUpTask::PickedUp>(*this));
}

void PickUpTask::PickedUp(const ScavangeItemData& item, ItemSpawnPoint&) {
    // Items are compared by address, so the list must hold the same asset objects that the avatar
    // reports.
    if (std::find(_wanted.begin(), _wanted.end(), &item) != _wanted.end()) Succeed();
}

void PickUpTask::Succeed() {
    // Comes before the success, which starts the next task at once; if that were this same task,
    // unsubscribing later would remove its new handler.
    Unsubscribe();
    InvokeSuccess();
}

void PickUpTask::Unsubscribe() {
    if (auto* avatar = player.Get())
        avatar->OnPickUp.Remove(decltype(avatar->OnPickUp)::Handler::Bind<&PickUpTask::PickedUp>(*this));
    player.Reset();
}

void PickUpTaskMultiple::PickedUp(const ScavangeItemData& item, ItemSpawnPoint&) {
    auto& wanted = Wanted();
    const auto found = std::find(wanted.begin(), wanted.end(), &item);
    if (found == wanted.end()) return;
    // Removes one entry only: with A, A and B wanted, picking up A and then B leaves one A to
    // find.
    wanted.erase(found);
    if (wanted.empty()) Succeed();
}

void AirlockDropTask::TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) {
    ScavengeTutorialTask::TaskStart(manager, announcer);
    if (auto* generator = ShipGenerator::I()) generator->DisableItems();
    Unsubscribe();
    player = Avatar(manager);
    if (auto* avatar = player.Get())
        avatar->OnAirlockDrop.Add(
            decltype(avatar->OnAirlockDrop)::Handler::Bind<&AirlockDropTask::Dropped>(*this));
}

void AirlockDropTask::Dropped() {
    Unsubscribe();
    InvokeSuccess();
}

void AirlockDropTask::Unsubscribe() {
    if (auto* avatar = player.Get())
        avatar->OnAirlockDrop.Remove(
            decltype(avatar->OnAirlockDrop)::Handler::Bind<&AirlockDropTask::Dropped>(*this));
    player.Reset();
}

void WaitTask::TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) {
    ScavengeTutorialTask::TaskStart(manager, announcer);
    _durationCounter = 0;
}

void WaitTask::TaskUpdate() {
    ScavengeTutorialTask::TaskUpdate();
    // Checked before the frame time is added: with Duration 1 and frames of 0.5 seconds, the
    // counter reaches 1.5 in the third update and the fourth succeeds.
    if (Duration < _durationCounter) {
        InvokeSuccess();
        return;
    }
    _durationCounter += FrameTime();
}

} // namespace quelvar
