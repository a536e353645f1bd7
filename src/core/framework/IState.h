#pragma once

#include <string>

namespace quelvar::framework {

// One state of a polling state machine.
class IState {
public:
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Update() = 0;
    virtual bool CanRun() const = 0;
    virtual bool CanStop() const = 0;
    virtual bool Active() const = 0;
    virtual const std::string& Name() const = 0;

protected:
    ~IState() = default;
};

} // namespace quelvar::framework
