#pragma once

#include "platform/errors/EngineException.h"

#include <exception>
#include <memory>

namespace quelvar::platform {

enum class RoutineStatus { Running, Completed, Failed, Stopped };

// What a routine or background operation has come to, shared by everyone who
// holds its handle.
struct RoutineState {
    RoutineStatus Status = RoutineStatus::Running;
    std::exception_ptr Error;
};

// A handle to a started routine or to an operation that completes later (a
// scene load, a web request). Awaiting it in a routine goes on once it has
// completed, throws its error once it has failed, and never goes on when it was
// stopped. A none handle reads as completed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    RoutineStatus Status() const { return _state ? _state->Status : RoutineStatus::Completed; }
    bool IsRunning() const { return Status() == RoutineStatus::Running; }
    std::exception_ptr Error() const { return _state ? _state->Error : nullptr; }
    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const RoutineHandle& other) const = default;

    const std::shared_ptr<RoutineState>& State() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
};

// The producer's side of an operation that routines await.
class PendingOperation {
public:
    PendingOperation() : _state(std::make_shared<RoutineState>()) {}

    RoutineHandle Handle() const { return RoutineHandle(_state); }
    void Complete() { Finish(RoutineStatus::Completed, nullptr); }
    void Fail(std::exception_ptr error) {
        // Awaiters rethrow the error, so a failure always carries one.
        if (!error) error = std::make_exception_ptr(EngineException("Operation failed"));
        Finish(RoutineStatus::Failed, std::move(error));
    }

private:
    void Finish(RoutineStatus status, std::exception_ptr error) {
        if (_state->Status != RoutineStatus::Running) return;
        _state->Status = status;
        _state->Error = std::move(error);
    }

    std::shared_ptr<RoutineState> _state;
};

} // namespace quelvar::platform
