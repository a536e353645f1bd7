/*
 * Puts one callback on the all-events channel of the closest source, on the object itself or an
 * ancestor, and picks out the start and stop keys on arrival. It subscribes once, at the
 * component's start, and leaves the hub at teardown.
 */
#pragma once

#include "core/base/TZBehaviour.h"
#include "core/hubs/EventHub.h"
#include "core/hubs/FindInSelfOrParents.h"
#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"

namespace quelvar {

// Reacts to a start key and a stop key of the nearest source; when both are
// the same key, only OnStart runs.
template <typename T1, typename T2, typename T3> class StartStopEventHandler : public TZBehaviour {
    using Handler = typename EventHub<T1, T2, T3>::Handler;

public:
    // Both keys begin as value 0, so until one is changed they are the same key.
    T3 StartEvent{};
    T3 StopEvent{};

protected:
    virtual bool EventsEqual(T3 a, T3 b) const { return a == b; }
    virtual void OnStart(T1* source, const T2& record) = 0;
    virtual void OnStop(T1* source, const T2& record) = 0;

private:
    void CustomStart() final {
        _actor = FindInSelfOrParents<T1>(Object());
        if (auto* actor = _actor.Get())
            actor->EventHub().Add(Callback());
        else
            platform::Log::Error("StartStopEventHandler has no event source above it. Handler Type: {0}",
                                 Describe());
    }

    void CustomTeardown() final {
        // The weak handle gives none if the source went first. Otherwise a newly bound callback
        // stands for the one added at start, so both must bind the same method and object.
        if (auto* actor = _actor.Get()) actor->EventHub().Remove(Callback());
        _actor.Reset();
    }

    Handler Callback() { return Handler::template Bind<&StartStopEventHandler::OnActorEvent>(*this); }

    void OnActorEvent(T1* source, const T2& record) {
        // The start key is tested first, which decides the case of equal keys.
        if (EventsEqual(StartEvent, record.Event()))
            OnStart(source, record);
        else if (EventsEqual(StopEvent, record.Event()))
            OnStop(source, record);
    }

    platform::Weak<T1> _actor;
};

} // namespace quelvar
