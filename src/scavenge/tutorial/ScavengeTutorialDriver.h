/*
 * Declares the module that steps through tutorial tasks one at a time. A run uses up a private
 * copy of the authored list, so either flow can be run again. The two exploration routines share
 * the queue, the current task and the finished flag, so they must not overlap.
 */
#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "scavenge/generation/Module.h"
#include "scavenge/generation/RoomTypes.h"

#include <deque>
#include <vector>

namespace quelvar {

class HintAnnouncer;
class ItemSpawnPoint;
class PlayerResources;
class PriorityItemSpawnPoint;
class RoomData;
class ScavangeItemData;
class ScavengeManager;
class ScavengeTutorialTask;

// The spawn point is held weakly, so a record can outlast it without dangling.
struct TutorialPickUp {
    const ScavangeItemData* Item = nullptr;
    platform::Weak<ItemSpawnPoint> SpawnPoint;
};

// The tutorial scene's module: the fixed ship's seeds, rooms and item places,
// and the task queues that replace the timed exploration and follow a lost hunt.
class ScavengeTutorialDriver : public Module {
public:
    std::vector<platform::Weak<ScavengeTutorialTask>> Tasks;
    std::vector<platform::Weak<ScavengeTutorialTask>> FailFlowTasks;
    quelvar::BaseSeed BaseSeed;
    platform::Weak<platform::SceneObject> SpawnPoint;
    const RoomData* TutorialSleepingQuater = nullptr;
    const RoomData* TutorialBathroom = nullptr;
    const RoomData* TutorialEngineering = nullptr;
    std::vector<platform::Weak<PriorityItemSpawnPoint>> SpawnPoints;
    float DelayAfterTasks = 3;
    platform::Weak<quelvar::HintAnnouncer> HintAnnouncer;
    PlayerResources* _playerResources = nullptr;

    void Load() override {}
    void Unload() override {}

    void InitTutorial(ScavengeManager& manager);
    platform::Routine TutorialExploration();
    platform::Routine TutorialFailedExploration();
    void NextTask();
    // Ends the running queue at its next check, even with tasks still waiting. A call before a run
    // has no effect on it, because RunTasks clears the flag first.
    void Finished() { _finished = true; }
    void OnPickUp(const ScavangeItemData& item, ItemSpawnPoint& point);
    const std::vector<TutorialPickUp>& PickUps() const { return _pickUps; }

protected:
    // Without a manager the avatar lookup finds none, and the steps that need an avatar are
    // skipped.
    void CustomTeardown() override { _manager.Reset(); }

private:
    platform::Routine RunTasks(const std::vector<platform::Weak<ScavengeTutorialTask>>& tasks);

    std::deque<platform::Weak<ScavengeTutorialTask>> _tasks;
    platform::Weak<ScavengeTutorialTask> _currentTask;
    bool _finished = false;
    bool _recordingPickUps = false;
    platform::Weak<ScavengeManager> _manager;
    std::vector<TutorialPickUp> _pickUps;
};

} // namespace quelvar
