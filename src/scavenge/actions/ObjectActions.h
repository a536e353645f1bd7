/*
 * Declares event actions that switch things on or off when invoked. Behaviours have a separate
 * class for each direction, while objects and renderers share one base class whose flag is fixed
 * by a small derived class. The public lists are filled from outside, and Act, reached through the
 * EventAction base, reads them on each run.
 */
#pragma once

#include "scavenge/actions/EventAction.h"

#include <vector>

namespace quelvar {

namespace platform {
// Declared only, since the lists below use these types just as arguments of Weak.
class Collider;
class SpriteRenderer;
} // namespace platform

// Switches listed components, objects or sprites on or off.

class ActivateBehavioursAction : public EventAction {
public:
    std::vector<platform::Weak<platform::Component>> Objects;

protected:
    void Act(const EventActionArgs* args) override;
};

class DeactivateBehavioursAction : public EventAction {
public:
    std::vector<platform::Weak<platform::Component>> Objects;
    std::vector<platform::Weak<platform::Collider>> Colliders;

protected:
    void Act(const EventActionArgs* args) override;
};

// With ActOnTriggeringObject, also the event's actor's object and its object.
class SetObjectsActiveAction : public EventAction {
public:
    // Off by default, so the event's arguments are ignored unless this is set.
    bool ActOnTriggeringObject = false;
    std::vector<platform::Weak<platform::SceneObject>> Objects;

protected:
    // Protected, so the direction is chosen by a derived class and has no setter afterwards.
    explicit SetObjectsActiveAction(bool active) : _active(active) {}
    void Act(const EventActionArgs* args) override;

private:
    bool _active;
};

class ActivateObjectsAction : public SetObjectsActiveAction {
public:
    ActivateObjectsAction() : SetObjectsActiveAction(true) {}
};

class DeactivateObjectsAction : public SetObjectsActiveAction {
public:
    DeactivateObjectsAction() : SetObjectsActiveAction(false) {}
};

class SetRenderersEnabledAction : public EventAction {
public:
    std::vector<platform::Weak<platform::SpriteRenderer>> Objects;

protected:
    // Same pattern as SetObjectsActiveAction: the derived class passes the direction once.
    explicit SetRenderersEnabledAction(bool enabled) : _enabled(enabled) {}
    void Act(const EventActionArgs* args) override;

private:
    bool _enabled;
};

class ActivateRenderersAction : public SetRenderersEnabledAction {
public:
    ActivateRenderersAction() : SetRenderersEnabledAction(true) {}
};

class DeactivateRenderersAction : public SetRenderersEnabledAction {
public:
    DeactivateRenderersAction() : SetRenderersEnabledAction(false) {}
};

} // namespace quelvar
