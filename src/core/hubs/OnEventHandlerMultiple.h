#pragma once

#include "core/hubs/OnEventHandlerBase.h"
#include "platform/log/Log.h"

#include <cstddef>
#include <vector>

namespace quelvar {

// A handler of several keys, listening on the all-events channel; a key listed
// twice is handled twice.
template <typename T1, typename T2, typename T3>
class OnEventHandlerMultiple : public OnEventHandlerBase<T1, T2, T3> {
    using Base = OnEventHandlerBase<T1, T2, T3>;

public:
    // Handles an empty record from no source under the key 0.
    void TestEvent() { OnEvent(T3{}, nullptr, T2{}); }

protected:
    virtual const std::vector<T3>& GetEvents() = 0;
    virtual void OnEvent(T3 key, T1* source, const T2& record) = 0;

    void OnEventFilter(T1* source, const T2& record) final {
        const std::vector<T3>& events = GetEvents();
        // By index, so a list changed by a handling cannot leave the walk on freed storage.
        for (size_t i = 0; i < events.size(); ++i)
            if (this->EventsEqual(events[i], record.Event())) this->HandleMatch(events[i], source, record);
    }
    void AddToHub(typename Base::Hub& hub, const typename Base::Handler& handler) final { hub.Add(handler); }
    void LogNullActor() const final {
        platform::Log::Error("OnEventHandler.Subscribe has a null actor. Handler: {0}, Handler Type: {2}", "",
                             "", this->Describe());
    }
    void HandleEvent(T3 key, T1* source, const T2& record) final { OnEvent(key, source, record); }
};

} // namespace quelvar
