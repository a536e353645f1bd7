/*
 * Changes transforms at random or moves an avatar to a chosen place. The random actions draw per
 * enabled axis and write to the action's own object, whereas the teleport writes to an actor's
 * object. Position, rotation and scale each map the authored axes to the world in their own way.
 */
#include "scavenge/actions/TransformActions.h"

#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/ActorBrain.h"

namespace quelvar {

void SetRandomFlipAction::Act(const EventActionArgs*) {
    auto& transform = Object().Transform();
    // The flag is tested first, so a disabled axis draws no random value.
    if (flipX && platform::Random::Value() > 0.5f) transform.MirrorY = !transform.MirrorY;
    if (flipY && platform::Random::Value() > 0.5f) transform.MirrorX = !transform.MirrorX;
    // Added to the present angle, so 30 becomes 210.
    if (flipZ && platform::Random::Value() > 0.5f) transform.SetAngle(transform.Angle() + 180);
}

platform::Vector3 RandomAxesAction::Drawn(platform::Vector3 world) const {
    // Drawn in the authored order x, y, z.
    if (useX) world.X = rangeX.RandomValue();
    // Authored y is height and lands in world Z, while authored z is depth and lands in Y;
    // disabled axes keep the incoming value.
    if (useY) world.Z = rangeY.RandomValue();
    if (useZ) world.Y = RangeZ.RandomValue();
    return world;
}

void SetRandomLocalPositionAction::Act(const EventActionArgs*) {
    auto& transform = Object().Transform();
    transform.LocalPosition = Drawn(transform.LocalPosition);
}

void SetRandomPositionAction::Act(const EventActionArgs*) {
    auto& transform = Object().Transform();
    transform.SetPosition(Drawn(transform.Position()));
}

void SetRandomRotationAction::Act(const EventActionArgs*) {
    // x and y are still drawn, as authored, though they turn nothing here.
    if (useX) rangeX.RandomValue();
    if (useY) rangeY.RandomValue();
    if (useZ) Object().Transform().SetAngle(RangeZ.RandomValue());
}

void SetRandomScaleAction::Act(const EventActionArgs*) {
    auto& scale = Object().Transform().LocalScale;
    // Uniform scaling overrides the per-axis flags and uses one draw for both axes.
    if (useUniform) {
        const float value = RangeUniform.RandomValue();
        scale = {value, value};
        return;
    }
    // The world has no height scale: y is drawn and dropped.
    if (useX) scale.X = rangeX.RandomValue();
    if (useY) rangeY.RandomValue();
    if (useZ) scale.Y = RangeZ.RandomValue();
}

void TeleportAction::Act(const EventActionArgs* args) {
    ActorBrain* actor = Actor.Get();
    // The action's own Actor wins; otherwise the event's actor is used, and the cast gives null if
    // it is not an ActorBrain.
    if (!actor && args) actor = dynamic_cast<ActorBrain*>(args->Actor());
    if (!actor) return;
    auto& transform = actor->SceneObject().Transform();
    // A live Target takes precedence over TargetPosition.
    if (auto* target = Target.Get())
        transform.SetPosition(target->Transform().Position());
    else
        transform.SetPosition(TargetPosition);
}

} // namespace quelvar
