#pragma once

#include "scavenge/tutorial/ScavengeTutorialTask.h"

#include <vector>

namespace quelvar {

class ItemSpawnPoint;
class ScavangeItemData;

// Succeeds at the first update after DelayChecking seconds once the avatar has moved in the run.
class MovementTask : public ScavengeTutorialTask {
public:
    float DelayChecking = 4.5f;

    void TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) override;
    void TaskUpdate() override;

private:
    platform::Weak<PlayerController> player;
    float _counter = 0;
};

// Only its items can be picked up; succeeds at the first pick-up of one of them.
class PickUpTask : public ScavengeTutorialTask {
public:
    std::vector<const ScavangeItemData*> Items;

    void TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) override;

protected:
    void CustomTeardown() override { Unsubscribe(); }
    virtual void PickedUp(const ScavangeItemData& item, ItemSpawnPoint& point);
    void Succeed();
    std::vector<const ScavangeItemData*>& Wanted() { return _wanted; }

private:
    void Unsubscribe();

    platform::Weak<PlayerController> player;
    std::vector<const ScavangeItemData*> _wanted;
};

// Needs every entry of its items picked up, in any order.
class PickUpTaskMultiple : public PickUpTask {
protected:
    void PickedUp(const ScavangeItemData& item, ItemSpawnPoint& point) override;
};

// Nothing can be picked up; succeeds when a drop into the pod begins.
class AirlockDropTask : public ScavengeTutorialTask {
public:
    void TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) override;

protected:
    void CustomTeardown() override { Unsubscribe(); }

private:
    void Dropped();
    void Unsubscribe();

    platform::Weak<PlayerController> player;
};

// Succeeds after just over Duration seconds of updates.
class WaitTask : public ScavengeTutorialTask {
public:
    float Duration = 0;

    void TaskStart(ScavengeManager* manager, HintAnnouncer* announcer) override;
    void TaskUpdate() override;

private:
    float _durationCounter = 0;
};

} // namespace quelvar
