#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quelvar::platform {

class Time;

// One started routine, as the scheduler keeps it.
struct RoutineEntry {
    std::coroutine_handle<Routine::promise_type> Coroutine;
    std::shared_ptr<RoutineState> State;
    const Trackable* Owner = nullptr;
    std::weak_ptr<const void> OwnerToken;
    std::string OwnerName;
    RoutineWait Wait;
    std::int64_t AfterCount = 0;
    double Deadline = 0;
    bool Running = false;
    bool StopRequested = false;
};

// Runs every routine of the process. A routine runs at once up to its first
// wait when started and is then resumed by the frame loop's passes. An owned
// routine ends, never to be resumed, when its owner is gone; an error inside a
// routine ends it and is logged once, naming the owner.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // A routine of no owner (services, tests): it runs until it ends or is stopped.
    RoutineHandle Start(Routine routine);
    // The owner's name is used in the log when the routine fails.
    RoutineHandle Start(Routine routine, const Trackable& owner, std::string ownerName);

    // A stopped routine is never resumed again; routines awaiting it never go on.
    void Stop(const RoutineHandle& routine);
    void StopOwnedBy(const Trackable& owner);
    void StopAll();

    // The frame loop's passes: after each physics step, after the updates, at
    // the end of the frame.
    void RunPhysicsStep();
    void RunFrame();
    void RunEndOfFrame();

private:
    friend class Routine::promise_type;
    enum class Pass { PhysicsStep, Frame, EndOfFrame };

    RoutineHandle Start(Routine routine, const Trackable* owner, std::weak_ptr<const void> ownerToken,
                        std::string ownerName);
    void Suspend(RoutineEntry& entry, RoutineWait wait);
    void RunPass(Pass pass);
    bool ResumeIfReady(RoutineEntry& entry, Pass pass);
    bool IsReady(RoutineEntry& entry, Pass pass);
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Kill(RoutineEntry& entry);
    void Compact();

    const Time& _time;
    std::vector<std::unique_ptr<RoutineEntry>> _entries;
    std::int64_t _physicsSteps = 0;
    std::int64_t _endOfFramePasses = 0;
};

} // namespace quelvar::platform
