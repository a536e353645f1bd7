#pragma once

#include "core/events/GenericEvent.h"

#include <utility>

namespace quelvar {

// The hub of one event source, plain: one channel for all events; keys are
// accepted and ignored. Handlers get the sender and the event's record. The
// record is taken by value: a source that keeps one record and sets it up
// again for a nested event must not change what this event's handlers read.
template <typename T1, typename T2, typename TEvent> class EventHub {
public:
    using Handler = platform::Delegate<void(T1*, const T2&)>;
    using Channel = GenericEvent<T1*, const T2&>;

    EventHub() = default;
    EventHub(const EventHub&) = delete;
    EventHub& operator=(const EventHub&) = delete;
    virtual ~EventHub() = default;

    virtual void Add(Handler handler, TEvent) { _all.Add(std::move(handler)); }
    virtual void Add(Handler handler) { _all.Add(std::move(handler)); }
    virtual void AddOneTime(Handler handler, TEvent) { _all.AddOneTime(std::move(handler)); }
    virtual void AddOneTime(Handler handler) { _all.AddOneTime(std::move(handler)); }
    virtual bool Remove(const Handler& handler, TEvent) { return _all.Remove(handler); }
    virtual bool Remove(const Handler& handler) { return _all.Remove(handler); }
    virtual void Invoke(T1* sender, T2 record, TEvent) { _all.Invoke(sender, record); }
    virtual void Invoke(T1* sender, T2 record) { _all.Invoke(sender, record); }
    virtual void Clear() { _all.Clear(); }

protected:
    Channel _all;
};

} // namespace quelvar
