/*
 * Takes an actor's default transform from its scene object, and its position from the marker when
 * there is one.
 */
#include "core/hubs/IActorBrain.h"

#include "platform/scene/SceneObject.h"

namespace quelvar {

platform::Transform& IActorBrain::Transform() const {
    return SceneObject().Transform();
}

platform::Vector3 GetPosition(const IActorBrain& actor) {
    if (const auto* marker = actor.PositionMarker()) return marker->Position();
    return actor.Transform().Position();
}

} // namespace quelvar
