/*
 * Runs the tutorial's task queues and puts the ship's items back after a lost hunt. RunTasks fills
 * the queue and updates the current task once a frame; a task's success calls NextTask, which
 * starts the following task or sets the flag that ends the loop. Once the normal tasks are done,
 * pick-ups are recorded, and the failure flow restores items from that record. InitTutorial has to
 * come first, since the tasks and the avatar lookup take the manager from it.
 */
#include "scavenge/tutorial/ScavengeTutorialDriver.h"

#include "platform/loop/Awaitables.h"
#include "platform/scene/Find.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/actor/ScavengePlayersManager.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/tutorial/RunPanels.h"
#include "scavenge/tutorial/ScavengeTutorialTask.h"
#include "survival/items/PlayerResources.h"

namespace quelvar {

namespace {

PlayerController* AvatarOf(ScavengeManager* manager) {
    auto* players = manager ? manager->PlayersManager() : nullptr;
    return players ? players->PlayerController() : nullptr;
}

void DisableItems() {
    if (auto* generator = ShipGenerator::I()) generator->DisableItems();
}

void EnableItems() {
    if (auto* generator = ShipGenerator::I()) generator->EnableItems();
}

} // namespace

void ScavengeTutorialDriver::NextTask() {
    // Gone tasks are passed over.
    while (!_tasks.empty() && !_tasks.front())
        _tasks.pop_front();
    if (_tasks.empty()) {
        _finished = true;
        return;
    }
    auto* task = _tasks.front().Get();
    _tasks.pop_front();
    _currentTask = task;
    // Subscribed before the start, so a task that succeeds while starting still moves the queue
    // on. The handler is one-time because a task run again is subscribed anew.
    task->OnSuccess.AddOneTime(GenericEvent<>::Handler::Bind<&ScavengeTutorialDriver::NextTask>(*this));
    // The hint display belongs to the run's screen, which the tutorial scene cannot name.
    if (!HintAnnouncer) HintAnnouncer = platform::FindFirst<quelvar::HintAnnouncer>();
    task->TaskStart(_manager.Get(), HintAnnouncer.Get());
}

platform::Routine
ScavengeTutorialDriver::RunTasks(const std::vector<platform::Weak<ScavengeTutorialTask>>& tasks) {
    _finished = false;
    _currentTask.Reset();
    _tasks.assign(tasks.begin(), tasks.end());
    NextTask();
    // The first task is updated in the frame it starts; a task started from another's update gets
    // its own first update a frame later.
    if (auto* task = _currentTask.Get(); task && !_finished) task->TaskUpdate();
    co_await platform::NextFrame();
    while (!_finished) {
        if (auto* task = _currentTask.Get()) task->TaskUpdate();
        co_await platform::NextFrame();
    }
}

platform::Routine ScavengeTutorialDriver::TutorialExploration() {
    DisableItems();
    co_await StartRoutine(RunTasks(Tasks));
    // A pick-up task enables items, so they are disabled again for the length of the delay.
    DisableItems();
    co_await platform::WaitForSeconds(DelayAfterTasks);
    EnableItems();
    // Subscribed once, after the first run of the tasks, so items taken during that run are not
    // recorded.
    if (auto* avatar = AvatarOf(_manager.Get()); avatar && !_recordingPickUps) {
        avatar->OnPickUp.Add(
            decltype(avatar->OnPickUp)::Handler::Bind<&ScavengeTutorialDriver::OnPickUp>(*this));
        _recordingPickUps = true;
    }
}

platform::Routine ScavengeTutorialDriver::TutorialFailedExploration() {
    DisableItems();
    co_await StartRoutine(RunTasks(FailFlowTasks));
    auto* manager = _manager.Get();
    if (auto* avatar = AvatarOf(manager)) avatar->ClearHandForced();
    if (auto* generator = ShipGenerator::I()) {
        std::vector<std::pair<ItemSpawnPoint*, const ScavangeItemData*>> restored;
        for (const auto& pickUp : _pickUps)
            restored.emplace_back(pickUp.SpawnPoint.Get(), pickUp.Item);
        generator->RestoreItems(restored);
    }
    if (auto* crewList = manager ? manager->CrewList() : nullptr) crewList->RefreshCrewList();
    // Cleared only after the restore has read it; the next loss then restores only newer pick-ups.
    _pickUps.clear();
    DisableItems();
    co_await platform::WaitForSeconds(DelayAfterTasks);
    EnableItems();
    if (_playerResources) _playerResources->ClearResources();
}

void ScavengeTutorialDriver::OnPickUp(const ScavangeItemData& item, ItemSpawnPoint& point) {
    _pickUps.push_back({&item, &point});
}

void ScavengeTutorialDriver::InitTutorial(ScavengeManager& manager) {
    _manager = &manager;
}

} // namespace quelvar
