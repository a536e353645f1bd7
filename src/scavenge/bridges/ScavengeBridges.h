/*
 * Binds the generic bridge templates to the hubs of the scavenge run. Each class fixes three
 * types: the source that raises, the record that comes with the event and the key that selects it.
 * Subscribing, matching keys and invoking actions stay in the templates, so the bodies are empty
 * except for the manager's bridge, which builds its arguments differently. Being classes and not
 * aliases, they can each be added to an object as a component type of their own.
 */
#pragma once

#include "scavenge/actor/ActorBrain.h"
#include "scavenge/actor/HandUI.h"
#include "scavenge/bridges/ActionOnEventMultiple.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/run/ScavengeClock.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/tutorial/ScavengeTutorialTask.h"

namespace quelvar {

// The bridges of the scavenge hubs, by hub owner.

using RescurePodEntranceArgs = EventHubArgument<RescurePodEntranceEvents>;
using ScavengeItemArgs = EventHubArgument<ScavengeItemEvents>;
using HandUIArgs = EventHubArgument<HandUIEvents>;
using TutorialTaskArgs = EventHubArgument<TutorialTaskEvents>;

class ActionOnActorEvent : public ActionOnEvent<ActorBrain, ActorEventsArgs, ActorEvents> {};
// The base builds its key map in OnCreated and keeps pointers into Actions, so the rows must be in
// place by then and must not be moved, added or removed afterwards.
class ActionOnActorEventMultiple : public ActionOnEventMultiple<ActorBrain, ActorEventsArgs, ActorEvents> {};

class ActionOnHandUIEvent : public ActionOnEvent<HandUI, HandUIArgs, HandUIEvents> {};
class ActionOnHandUIEventMultiple : public ActionOnEventMultiple<HandUI, HandUIArgs, HandUIEvents> {};

class ActionOnTutorialTaskEvent
    : public ActionOnEvent<ScavengeTutorialTask, TutorialTaskArgs, TutorialTaskEvents> {};
class ActionOnTutorialTaskEventMultiple
    : public ActionOnEventMultiple<ScavengeTutorialTask, TutorialTaskArgs, TutorialTaskEvents> {};

class ActionOnClockEvent : public ActionOnEvent<ScavengeClock, EventHubArgument<ClockEvents>, ClockEvents> {};

class ActionOnRescuePodEntranceEvent
    : public ActionOnEvent<RescurePodEntrance, RescurePodEntranceArgs, RescurePodEntranceEvents> {};
class ActionOnRescuePodEntranceEventMultiple
    : public ActionOnEventMultiple<RescurePodEntrance, RescurePodEntranceArgs, RescurePodEntranceEvents> {};

class ActionOnScavengeItemEvent : public ActionOnEvent<ScavengeItem, ScavengeItemArgs, ScavengeItemEvents> {};
class ActionOnScavengeItemEventMultiple
    : public ActionOnEventMultiple<ScavengeItem, ScavengeItemArgs, ScavengeItemEvents> {};

// The manager is no actor of the event: its actions get only its object.
class ActionOnScavengeManagerEvent
    : public ActionOnEvent<ScavengeManager, EventHubArgument<ScavengeManagerEvents>, ScavengeManagerEvents> {
protected:
    // Replaces ArgsOfEvent, which would also pass the source as sender and set the record's other
    // actor as target. A null source gives arguments without an object.
    EventActionArgs MakeArgs(ScavengeManager* source,
                             const EventHubArgument<ScavengeManagerEvents>&) const override {
        return EventActionArgs(source ? &source->SceneObject() : nullptr, nullptr);
    }
};

} // namespace quelvar
