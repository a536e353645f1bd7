#pragma once

#include "core/hubs/HubKeys.h"
#include "core/hubs/OnEventHandlerBase.h"
#include "platform/log/Log.h"

namespace quelvar {

// A handler of one key of its source's hub, or of the global hub of its source type.
template <typename T1, typename T2, typename T3>
class OnEventHandler : public OnEventHandlerBase<T1, T2, T3> {
    using Base = OnEventHandlerBase<T1, T2, T3>;

public:
    T3 Event{};

    // Handles an empty record from no source.
    void TestEvent() { OnEvent(nullptr, T2{}); }

protected:
    virtual void OnEvent(T1* source, const T2& record) = 0;

    void OnEventFilter(T1* source, const T2& record) final {
        // A global hub sends every key: this test keeps the handler to its own.
        if (this->EventsEqual(Event, record.Event())) this->HandleMatch(Event, source, record);
    }
    void AddToHub(typename Base::Hub& hub, const typename Base::Handler& handler) final {
        hub.Add(handler, Event);
    }
    void LogNullActor() const final {
        platform::Log::Error(
            "OnEventHandler.Subscribe has a null actor. Handler: {0}, Event: {1}, Handler Type: {2}", "",
            KeyName(Event), this->Describe());
    }
    void HandleEvent(T3, T1* source, const T2& record) final { OnEvent(source, record); }
};

} // namespace quelvar
