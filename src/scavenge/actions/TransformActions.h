#pragma once

#include "core/random/Range.h"
#include "platform/math/Vector.h"
#include "scavenge/actions/EventAction.h"
#include "scavenge/actor/ActorBrain.h"

namespace quelvar {

namespace platform {
class Transform;
}

// Authored axes: x across, z the floor's depth, y the height. Of the angles only z,
// the turn seen from above, exists in this world.

// Per enabled axis, a coin toss above 0.5 turns it over: y mirrors across, x mirrors
// in depth, z turns by 180 degrees.
class SetRandomFlipAction : public EventAction {
public:
    bool flipX = false;
    bool flipY = false;
    bool flipZ = false;

    void Test() { Invoke(nullptr); }

protected:
    void Act(const EventActionArgs* args) override;
};

// Each enabled axis of a vector set to a draw from its range.
class RandomAxesAction : public EventAction {
public:
    bool useX = false;
    Range rangeX;
    bool useY = false;
    Range rangeY;
    bool useZ = false;
    Range RangeZ;

protected:
    // The authored (x, y, z) over the world's (across, depth, height).
    platform::Vector3 Drawn(platform::Vector3 world) const;
};

class SetRandomLocalPositionAction : public RandomAxesAction {
protected:
    void Act(const EventActionArgs* args) override;
};

class SetRandomPositionAction : public RandomAxesAction {
protected:
    void Act(const EventActionArgs* args) override;
};

class SetRandomRotationAction : public RandomAxesAction {
protected:
    void Act(const EventActionArgs* args) override;
};

class SetRandomScaleAction : public RandomAxesAction {
public:
    bool useUniform = false;
    Range RangeUniform;

protected:
    void Act(const EventActionArgs* args) override;
};

// Moves the avatar, its own or the event's, to the target or the set position.
class TeleportAction : public EventAction {
public:
    platform::Weak<ActorBrain> Actor;
    platform::Weak<platform::SceneObject> Target;
    platform::Vector3 TargetPosition;

protected:
    void Act(const EventActionArgs* args) override;
};

} // namespace quelvar
