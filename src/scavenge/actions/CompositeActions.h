#pragma once

#include "scavenge/actions/EventAction.h"

#include <vector>

namespace quelvar {

class StopableEventAction;

// Invokes all its actions, when the chance beats a draw.
class InvokeActionsAction : public EventAction {
public:
    float Chance = 1;
    std::vector<platform::Weak<EventAction>> Actions;

protected:
    void Act(const EventActionArgs* args) override;
};

// Invokes one of its actions: a random one or the first, used up when RemoveAfterUse.
class InvokeRandomActionAction : public EventAction {
public:
    std::vector<platform::Weak<EventAction>> Actions;
    bool RemoveAfterUse = false;
    bool PickRandom = false;

protected:
    void Act(const EventActionArgs* args) override;
};

// Invokes its actions; also acts, without its delay, in a frame that finds
// FireActions set (animations set it).
class PropertyChangeAction : public EventAction {
public:
    bool FireActions = false;
    std::vector<platform::Weak<EventAction>> Actions;

protected:
    void Act(const EventActionArgs* args) override;
    void CustomUpdate() override;
};

class StopActionAction : public EventAction {
public:
    std::vector<platform::Weak<StopableEventAction>> Actions;

protected:
    void Act(const EventActionArgs* args) override;
};

// Each live entry in list order; false, with the error, for an empty list.
bool InvokeEach(const std::vector<platform::Weak<EventAction>>& actions, const EventActionArgs* args);

} // namespace quelvar
