#pragma once

#include <string>

namespace quelvar::platform {
class SceneObject;
}

namespace quelvar {

// What hubs and handlers know of an actor. Implemented by scene components
// only: records keep a weak handle to the component behind it.
class IActorBrain {
public:
    virtual ~IActorBrain() = default;

    virtual platform::SceneObject& SceneObject() const = 0;
    virtual std::string Name() const = 0;
};

} // namespace quelvar
