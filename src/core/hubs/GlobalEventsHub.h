#pragma once

#include "core/hubs/EventHub.h"
#include "core/hubs/GlobalEventHubResolver.h"
#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"

namespace quelvar {

// A scene-wide hub of one source kind: a component of that kind (so listeners
// attach to it as to a source) that relays every subscribed source's events on
// one plain hub. It does none of its kind's own creation or first-frame work:
// it only registers. THub names the concrete hub for its one instance and its log.
template <typename THub, typename TSource, typename TArg, typename TKey>
class GlobalEventsHub : public TSource {
public:
    using Hub = quelvar::EventHub<TSource, TArg, TKey>;

    static THub* I() { return _instance.Get(); }

    Hub& EventHub() override { return _globalHub; }

    // Removes, then adds, the relay: a source subscribed twice is relayed once.
    void Subscribe(TSource& source) {
        const auto relay = Hub::Handler::template Bind<&GlobalEventsHub::Relay>(*this);
        source.EventHub().Remove(relay);
        source.EventHub().Add(relay);
    }

protected:
    void CustomAwake() override {
        if (_instance) {
            platform::Log::Error("More than one instance of {0} in the scene", THub::HUB_NAME);
            return;
        }
        if (auto* resolver = GlobalEventHubResolver::I())
            resolver->template RegisterEventHub<TSource>(*this);
        else
            platform::Log::Error("{0} found no GlobalEventHubResolver to register with", THub::HUB_NAME);
        _instance = static_cast<THub*>(this);
    }
    void CustomStart() override {}
    void CustomTeardown() override {
        if (_instance.Get() == this) _instance.Reset();
        _globalHub.Clear();
        this->OwnHub().Clear();
    }

private:
    void Relay(TSource* sender, const TArg& record) { _globalHub.Invoke(sender, record); }

    static inline platform::Weak<THub> _instance;
    quelvar::EventHub<TSource, TArg, TKey> _globalHub;
};

} // namespace quelvar
