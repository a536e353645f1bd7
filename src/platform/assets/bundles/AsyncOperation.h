#pragma once

#include "platform/loop/RoutineHandle.h"

#include <memory>
#include <utility>

namespace quelvar::platform {

// An operation that completes in a later frame with a value; routines await
// its handle, then read the value.
template <typename T> class AsyncOperation {
public:
    AsyncOperation() : _state(std::make_shared<State>()) {}

    RoutineHandle Handle() const { return _state->Done.Handle(); }
    bool IsDone() const { return _state->Done.Handle().Status() != RoutineStatus::Running; }
    // The value it completed with (a default one until then).
    const T& Result() const { return _state->Value; }

    void Complete(T value) const {
        _state->Value = std::move(value);
        _state->Done.Complete();
    }

private:
    struct State {
        PendingOperation Done;
        T Value{};
    };

    std::shared_ptr<State> _state;
};

} // namespace quelvar::platform
