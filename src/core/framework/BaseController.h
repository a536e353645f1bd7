#pragma once

#include "core/base/TZBehaviour.h"
#include "core/framework/IStateMachine.h"

#include <memory>
#include <typeinfo>

namespace quelvar::framework {

// What is given the state machine it drives.
class IController {
public:
    virtual void SetStateMachine(std::shared_ptr<IStateMachine> stateMachine) = 0;

protected:
    ~IController() = default;
};

// A component that drives one state machine of type T.
template <typename T> class BaseController : public TZBehaviour, public IController {
public:
    T* StateMachine() const { return _stateMachine.get(); }
    // Takes none or a T; anything else is a bad cast.
    void SetStateMachine(std::shared_ptr<IStateMachine> stateMachine) override {
        auto typed = std::dynamic_pointer_cast<T>(stateMachine);
        if (stateMachine && !typed) throw std::bad_cast();
        _stateMachine = std::move(typed);
    }

private:
    std::shared_ptr<T> _stateMachine;
};

} // namespace quelvar::framework
