#pragma once

#include <optional>
#include <string>

namespace quelvar {

namespace platform {
class Component;
}

namespace framework {

// What a controller drives: a machine that runs on a scene component.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Restart() = 0;
    virtual void Update() = 0;
    virtual void AssignMachine(platform::Component* machine) = 0;
    virtual bool Active() const = 0;
    virtual std::optional<std::string> CurrentStateName() const = 0;
};

} // namespace framework
} // namespace quelvar
