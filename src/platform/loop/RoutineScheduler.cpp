/*
 * Drives coroutines from the frame loop. Start wraps a routine in an entry and runs it to its
 * first wait; each wait comes back through Suspend, which notes what the entry is waiting for. A
 * pass then asks IsReady about the entries, resumes the ready ones, and Resume hands a routine
 * that ended to Finish or one asked to stop to Kill. Both leave the entry in the list with a null
 * coroutine, and Compact removes it at the end of a pass, so indices and references hold while
 * routines start or stop others.
 */
#include "platform/loop/RoutineScheduler.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

namespace quelvar::platform {

void Routine::promise_type::Suspend(RoutineWait wait) {
    _scheduler->Suspend(*_entry, std::move(wait));
}

RoutineScheduler::RoutineScheduler(const Time& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    // The null owner makes ResumeIfReady skip its expiry check, which an empty token would
    // otherwise fail at once.
    return Start(std::move(routine), {}, {}, {});
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Trackable& owner, std::string ownerName) {
    return Start(std::move(routine), &owner, owner.LifetimeToken(), std::move(ownerName));
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Trackable* owner,
                                      std::weak_ptr<const void> ownerToken, std::string ownerName) {
    if (!routine._coroutine) throw EngineException("This routine was started already");
    auto entry = std::make_unique<RoutineEntry>();
    // The frame now belongs to the entry, and Finish or Kill destroys it.
    entry->Coroutine = std::exchange(routine._coroutine, nullptr);
    entry->State = std::make_shared<RoutineState>();
    entry->Owner = owner;
    entry->OwnerToken = std::move(ownerToken);
    entry->OwnerName = std::move(ownerName);
    auto& promise = entry->Coroutine.promise();
    promise._scheduler = this;
    promise._entry = entry.get();

    // The entry lives on the heap, so this reference survives the list growing when the routine
    // starts others inside Resume.
    RoutineEntry& started = *entry;
    RoutineHandle handle(started.State);
    _entries.push_back(std::move(entry));
    // A routine without a wait ends here, so the handle returned may already read as completed or
    // failed.
    Resume(started);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    if (!routine) return;
    // Kill can run destructors that add entries, so the loop goes by index and reads the size anew
    // each turn.
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i]->State == routine.State()) Kill(*_entries[i]);
}

void RoutineScheduler::StopOwnedBy(const Trackable& owner) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i]->Owner == &owner) Kill(*_entries[i]);
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < _entries.size(); ++i)
        Kill(*_entries[i]);
}

void RoutineScheduler::RunPhysicsStep() {
    // Raised before the pass, so a routine that suspended at count 4 is resumed in step 5, while
    // one that suspends during step 5 notes 5 and waits for step 6.
    ++_physicsSteps;
    RunPass(Pass::PhysicsStep);
}

void RoutineScheduler::RunFrame() {
    RunPass(Pass::Frame);
}

void RoutineScheduler::RunEndOfFrame() {
    ++_endOfFramePasses;
    RunPass(Pass::EndOfFrame);
}

void RoutineScheduler::Suspend(RoutineEntry& entry, RoutineWait wait) {
    entry.Wait = std::move(wait);
    switch (entry.Wait.Kind) {
    case RoutineWaitKind::EndOfFrame:
        entry.AfterCount = _endOfFramePasses;
        break;
    case RoutineWaitKind::PhysicsStep:
        entry.AfterCount = _physicsSteps;
        break;
    case RoutineWaitKind::GameSeconds:
        entry.AfterCount = _time.FrameCount();
        // A wait of 0.5 seconds begun at game time 2.0 is due at 2.5. The frame count above also
        // keeps a wait of 0 from ending in the frame it began.
        entry.Deadline = _time.GameTime() + entry.Wait.Seconds;
        break;
    case RoutineWaitKind::RealSeconds:
        entry.AfterCount = _time.FrameCount();
        entry.Deadline = _time.RealTime() + entry.Wait.Seconds;
        break;
    case RoutineWaitKind::NextFrame:
    case RoutineWaitKind::Until:
    case RoutineWaitKind::Routine:
        entry.AfterCount = _time.FrameCount();
        break;
    }
}

void RoutineScheduler::RunPass(Pass pass) {
    // The count is fixed first, so a routine started during this loop, which has already run to
    // its first wait, is not visited by it.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i)
        ResumeIfReady(*_entries[i], pass);
    // A routine that ended in this pass lets its awaiters go on in the same pass.
    if (pass != Pass::PhysicsStep) {
        // Goes round until no awaiter moved: if A awaits B and B awaits C, the end of C resumes B,
        // and the end of B then resumes A, wherever they stand in the list.
        for (bool resumed = true; resumed;) {
            resumed = false;
            for (size_t i = 0; i < _entries.size(); ++i) {
                RoutineEntry& entry = *_entries[i];
                if (entry.Wait.Kind == RoutineWaitKind::Routine && ResumeIfReady(entry, pass)) resumed = true;
            }
        }
    }
    Compact();
}

bool RoutineScheduler::ResumeIfReady(RoutineEntry& entry, Pass pass) {
    if (!entry.Coroutine || entry.Running) return false;
    // The owner pointer may dangle here, so only the token is asked.
    if (entry.Owner && entry.OwnerToken.expired()) {
        Kill(entry);
        return false;
    }
    if (!IsReady(entry, pass)) return false;
    Resume(entry);
    return true;
}

bool RoutineScheduler::IsReady(RoutineEntry& entry, Pass pass) {
    const bool laterFrame = _time.FrameCount() > entry.AfterCount;
    switch (entry.Wait.Kind) {
    case RoutineWaitKind::NextFrame:
        return pass == Pass::Frame && laterFrame;
    case RoutineWaitKind::GameSeconds:
        // The margin absorbs rounding: ten frames of 0.1 sum to just under 1.0, yet a wait of 1
        // second counts as over.
        return pass == Pass::Frame && laterFrame &&
               _time.GameTime() >= entry.Deadline - Time::TIME_MARGIN_SECONDS;
    case RoutineWaitKind::RealSeconds:
        return pass == Pass::Frame && laterFrame &&
               _time.RealTime() >= entry.Deadline - Time::TIME_MARGIN_SECONDS;
    case RoutineWaitKind::Until:
        if (pass != Pass::Frame || !laterFrame) return false;
        try {
            return entry.Wait.Condition();
        } catch (...) {
            // The error is left in the promise and the routine counts as ready, so a throwing
            // condition does not break off the pass for the others.
            entry.Coroutine.promise()._waitError = std::current_exception();
            return true;
        }
    case RoutineWaitKind::EndOfFrame:
        return pass == Pass::EndOfFrame && _endOfFramePasses > entry.AfterCount;
    case RoutineWaitKind::PhysicsStep:
        return pass == Pass::PhysicsStep && _physicsSteps > entry.AfterCount;
    case RoutineWaitKind::Routine: {
        const auto status = entry.Wait.Awaited->Status;
        return pass != Pass::PhysicsStep &&
               (status == RoutineStatus::Completed || status == RoutineStatus::Failed);
    }
    }
    return false;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    // While this is set, Kill only notes the request and ResumeIfReady passes the entry by, as a
    // frame must not be destroyed or resumed while it runs.
    entry.Running = true;
    entry.Coroutine.resume();
    entry.Running = false;
    if (entry.Coroutine.done())
        Finish(entry);
    else if (entry.StopRequested)
        Kill(entry);
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    auto& promise = entry.Coroutine.promise();
    // Copied out because the promise goes with the frame below.
    const auto error = promise._error;
    const bool alreadyLogged = error && error == promise._received;
    entry.State->Error = error;
    entry.State->Status = entry.StopRequested ? RoutineStatus::Stopped
                          : error             ? RoutineStatus::Failed
                                              : RoutineStatus::Completed;
    // The handle is nulled before the frame is destroyed, so a destructor that stops this same
    // routine finds nothing left to kill.
    std::exchange(entry.Coroutine, nullptr).destroy();
    entry.Wait = {};
    if (!error || alreadyLogged) return;
    const auto message = MessageOf(error);
    if (entry.OwnerName.empty())
        Log::Error("Routine failed: {0}", message);
    else
        Log::Error("Routine of {0} failed: {1}", entry.OwnerName, message);
}

void RoutineScheduler::Kill(RoutineEntry& entry) {
    if (!entry.Coroutine) return;
    if (entry.Running) {
        // Its frame is on the stack; it ends at its next wait.
        entry.StopRequested = true;
        return;
    }
    // Set before the frame goes, so destructors that look at the handle already see it stopped.
    entry.State->Status = RoutineStatus::Stopped;
    entry.Wait = {};
    // Destroying the frame runs its locals' destructors, which may start or stop routines.
    std::exchange(entry.Coroutine, nullptr).destroy();
}

void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const std::unique_ptr<RoutineEntry>& entry) { return !entry->Coroutine; });
}

} // namespace quelvar::platform
