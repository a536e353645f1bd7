#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/lifetime/Delegate.h"

#include <algorithm>
#include <vector>

namespace quelvar {

template <typename T> class StateEventArgs {
public:
    StateEventArgs(T currentState, T previousState)
        : _currentState(std::move(currentState)), _previousState(std::move(previousState)) {}

    const T& CurrentState() const { return _currentState; }
    const T& PreviousState() const { return _previousState; }

private:
    T _currentState;
    T _previousState;
};

// A data asset holding one state and the one before it, with a change event.
template <typename T> class StateControllerAsset : public platform::DataAsset {
public:
    using StateChangeHandler = platform::Delegate<void(StateControllerAsset&, const StateEventArgs<T>&)>;

    const T& CurrentState() const { return _currentState; }
    // Also when the value is unchanged: the previous state is recorded and the event raised.
    void SetCurrentState(T state) {
        _previousState = std::move(_currentState);
        _currentState = std::move(state);
        SwitchState(_currentState, _previousState);
    }

    void AddOnStateChange(StateChangeHandler handler) { _onStateChange.push_back(std::move(handler)); }
    // Removes the handler added last that equals this one.
    void RemoveOnStateChange(const StateChangeHandler& handler) {
        const auto found = std::find(_onStateChange.rbegin(), _onStateChange.rend(), handler);
        if (found != _onStateChange.rend()) _onStateChange.erase(std::next(found).base());
    }

protected:
    // Raises the change event with the fields; the arguments are not consulted.
    virtual void SwitchState(const T& /*currentState*/, const T& /*previousState*/) {
        if (_onStateChange.empty()) return;
        const StateEventArgs<T> args(_currentState, _previousState);
        // Handlers added or removed by a handler take effect at the next raise.
        const auto handlers = _onStateChange;
        for (const auto& handler : handlers) {
            if (handler) handler(*this, args);
        }
    }

private:
    T _currentState{};
    T _previousState{};
    std::vector<StateChangeHandler> _onStateChange;
};

} // namespace quelvar
