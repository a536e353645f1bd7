#pragma once

#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace quelvar::platform {

// Base of the fixed waits: suspends the routine until the scheduler finds the
// wait over.
class RoutineAwaitable {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        routine.promise().Suspend(std::move(_wait));
    }
    void await_resume() const noexcept {}

protected:
    explicit RoutineAwaitable(RoutineWait wait) : _wait(std::move(wait)) {}

private:
    RoutineWait _wait;
};

// Goes on in the next frame, after the updates.
class NextFrame : public RoutineAwaitable {
public:
    NextFrame() : RoutineAwaitable(RoutineWait(RoutineWaitKind::NextFrame)) {}
};

// Goes on at the end of this frame, after every update and routine (at the end
// of the next frame when already there).
class EndOfFrame : public RoutineAwaitable {
public:
    EndOfFrame() : RoutineAwaitable(RoutineWait(RoutineWaitKind::EndOfFrame)) {}
};

// Goes on after the next physics step.
class NextPhysicsStep : public RoutineAwaitable {
public:
    NextPhysicsStep() : RoutineAwaitable(RoutineWait(RoutineWaitKind::PhysicsStep)) {}
};

// Goes on in the first frame after this many seconds of game time; stands still
// while the time scale is 0.
class WaitForSeconds : public RoutineAwaitable {
public:
    explicit WaitForSeconds(double seconds)
        : RoutineAwaitable(RoutineWait(RoutineWaitKind::GameSeconds, seconds)) {}
};

// Goes on in the first frame after this many seconds of real time, whatever the
// time scale.
class WaitForSecondsRealtime : public RoutineAwaitable {
public:
    explicit WaitForSecondsRealtime(double seconds)
        : RoutineAwaitable(RoutineWait(RoutineWaitKind::RealSeconds, seconds)) {}
};

// Goes on at once when the condition already holds, otherwise in the first frame
// whose check (once per frame, after the updates) finds it true. A condition
// that throws ends the wait with its error.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        _routine = routine;
        if (_condition()) return false;
        routine.promise().Suspend(RoutineWait(RoutineWaitKind::Until, 0, std::move(_condition)));
        return true;
    }
    void await_resume() {
        if (auto error = _routine.promise().TakeWaitError()) std::rethrow_exception(error);
    }

private:
    std::function<bool()> _condition;
    std::coroutine_handle<Routine::promise_type> _routine;
};

// Awaiting a handle: goes on once the routine or operation has completed,
// rethrows its error once it has failed, and never goes on when it was stopped.
class RoutineHandleAwaiter {
public:
    explicit RoutineHandleAwaiter(RoutineHandle handle) : _handle(std::move(handle)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        _routine = routine;
        const auto status = _handle.Status();
        if (status == RoutineStatus::Completed || status == RoutineStatus::Failed) return false;
        routine.promise().Suspend(RoutineWait(RoutineWaitKind::Routine, 0, {}, _handle.State()));
        return true;
    }
    void await_resume() {
        if (_handle.Status() != RoutineStatus::Failed) return;
        _routine.promise().NoteReceived(_handle.Error());
        std::rethrow_exception(_handle.Error());
    }

private:
    RoutineHandle _handle;
    std::coroutine_handle<Routine::promise_type> _routine;
};

inline RoutineHandleAwaiter operator co_await(RoutineHandle handle) {
    return RoutineHandleAwaiter(std::move(handle));
}

} // namespace quelvar::platform
