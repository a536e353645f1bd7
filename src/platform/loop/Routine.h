#pragma once

#include "platform/loop/RoutineWait.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace quelvar::platform {

class RoutineScheduler;
struct RoutineEntry;

// The return type of every routine: a coroutine that the frame loop resumes.
// Its body does not run until it is started (Component::StartRoutine or
// RoutineScheduler::Start); then it runs at once up to its first wait.
// A lambda routine must not capture: the captures die with the lambda, before
// the routine ends. Pass what it needs as parameters instead.
class Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Kept suspended so that the scheduler sees the end and frees the frame.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { _error = std::current_exception(); }

        // Called by the awaitables when the routine suspends.
        void Suspend(RoutineWait wait);
        // An error the scheduler met while checking the wait (a throwing condition).
        std::exception_ptr TakeWaitError() { return std::exchange(_waitError, nullptr); }
        // Marks an error rethrown from an awaited routine, which has logged it already.
        void NoteReceived(std::exception_ptr error) { _received = std::move(error); }

    private:
        friend class RoutineScheduler;

        RoutineScheduler* _scheduler = nullptr;
        RoutineEntry* _entry = nullptr;
        std::exception_ptr _error;
        std::exception_ptr _received;
        std::exception_ptr _waitError;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _coroutine = std::exchange(other._coroutine, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}
    void Reset() {
        if (_coroutine) std::exchange(_coroutine, nullptr).destroy();
    }

    std::coroutine_handle<promise_type> _coroutine;
};

} // namespace quelvar::platform
