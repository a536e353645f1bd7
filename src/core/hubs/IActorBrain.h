#pragma once

#include "platform/math/Vector.h"

#include <string>

namespace quelvar::platform {
class InputPlayer;
class SceneObject;
class Transform;
} // namespace quelvar::platform

namespace quelvar {

// What hubs and handlers know of an actor. Implemented by scene components
// only: records keep a weak handle to the component behind it.
class IActorBrain {
public:
    virtual ~IActorBrain() = default;

    virtual platform::SceneObject& SceneObject() const = 0;
    virtual std::string Name() const = 0;
    virtual platform::Transform& Transform() const;
    // Where effects of the actor play; none: its transform.
    virtual platform::Transform* PositionMarker() const { return nullptr; }
    // Only the avatar has one.
    virtual const platform::InputPlayer* InputPlayer() const { return nullptr; }
};

// The world position of the actor's marker, else of its transform.
platform::Vector3 GetPosition(const IActorBrain& actor);

} // namespace quelvar
