#pragma once

#include "core/base/TZBehaviour.h"
#include "core/hubs/EventFilters.h"
#include "core/hubs/EventHub.h"
#include "core/hubs/FindInSelfOrParents.h"
#include "core/hubs/GlobalEventHubResolver.h"
#include "core/hubs/IOnEventHandler.h"
#include "core/random/FloatOptionalRange.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Routine.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

// What the single-key and multi-key handlers share: finding the source,
// subscribing when the flags choose, the filter, the delay, and leaving the
// hub at teardown (and only then: a disabled handler still handles events).
template <typename T1, typename T2, typename T3>
class OnEventHandlerBase : public TZBehaviour, public IOnEventHandler<T1, T2, T3> {
public:
    using Hub = EventHub<T1, T2, T3>;
    using Handler = typename Hub::Handler;
    using Filters = EventFilters<T1, T2, T3>;

    // Subscribe at creation instead of at start.
    bool SubsribeOnAwake = false;
    // Subscribe again at every enabling.
    bool SubscribeOnEnable = false;
    // Use the global hub of T1 instead of the nearest source.
    bool ListenToAllActors = false;
    FloatOptionalRange Delay;

    Filters* Filter() const override { return _filterComponent.Get(); }
    void SetFilter(Filters* filter) override { _filterComponent = filter; }

    // Takes any earlier subscription off every channel first, so the handler is on its hub at most once.
    void Subscribe() {
        if (_filter) {
            if (auto* actor = _actor.Get()) actor->EventHub().Remove(_filter);
            _filter = {};
        }
        if (!_actor) _actor = FindSource();
        auto* actor = _actor.Get();
        if (!actor) {
            LogNullActor();
            return;
        }
        _filter = Callback();
        AddToHub(actor->EventHub(), _filter);
    }

protected:
    virtual void OnCreated() {
        if (SubsribeOnAwake) Subscribe();
    }
    virtual void OnTurnedOn() {
        if (SubscribeOnEnable) Subscribe();
    }
    virtual void OnStarted() {
        if (!SubsribeOnAwake) Subscribe();
    }
    virtual bool EventsEqual(T3 a, T3 b) const { return a == b; }
    virtual void OnTeardown() {
        if (auto* actor = _actor.Get()) actor->EventHub().Remove(Callback());
        _actor.Reset();
        _filter = {};
    }

    // The subscribed callback: the kind's key test, then HandleMatch.
    virtual void OnEventFilter(T1* source, const T2& record) = 0;
    virtual void AddToHub(Hub& hub, const Handler& handler) = 0;
    virtual void LogNullActor() const = 0;
    // The kind's OnEvent.
    virtual void HandleEvent(T3 key, T1* source, const T2& record) = 0;

    // An event whose key matched: the filter, then at once or after the delay.
    void HandleMatch(T3 key, T1* source, const T2& record) {
        if (auto* filter = _filterComponent.Get(); filter && !filter->IsMatch(source, record)) return;
        if (!Delay.IsDelay()) {
            HandleEvent(key, source, record);
            return;
        }
        // Routines don't run on an inactive object, and deactivation would end the wait anyway.
        if (!Object().ActiveInHierarchy()) return;
        StartRoutine(DelayedOnEvent(key, source, record));
    }

private:
    void CustomAwake() final { OnCreated(); }
    void OnEnable() final { OnTurnedOn(); }
    void CustomStart() final { OnStarted(); }
    void CustomTeardown() final { OnTeardown(); }

    Handler Callback() { return Handler::template Bind<&OnEventHandlerBase::OnEventFilter>(*this); }

    T1* FindSource() const {
        if (ListenToAllActors) return GlobalEventHubResolver::FindEventHub<T1>();
        return FindInSelfOrParents<T1>(Object());
    }

    // The source is held weakly: one gone by the end of the wait arrives as none.
    platform::Routine DelayedOnEvent(T3 key, platform::Weak<T1> source, T2 record) {
        platform::WaitForSeconds wait(Delay.Evaluate());
        co_await wait;
        HandleEvent(key, source.Get(), record);
    }

    platform::Weak<T1> _actor;
    platform::Weak<Filters> _filterComponent;
    // The callback on the hub; empty while not subscribed.
    Handler _filter;
};

} // namespace quelvar
