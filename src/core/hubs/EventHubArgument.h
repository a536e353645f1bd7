#pragma once

#include "core/hubs/HubKeys.h"
#include "core/hubs/IActorBrain.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <cstddef>
#include <functional>

namespace quelvar {

// The record an event carries; names the key it is dispatched under.
template <typename T> class IEventHubArgument {
public:
    virtual T Event() const = 0;
    // The other party of the event; none when there is none or it is gone.
    virtual IActorBrain* OtherActor() const = 0;
    virtual float Value() const = 0;

protected:
    IEventHubArgument() = default;
    IEventHubArgument(const IEventHubArgument&) = default;
    IEventHubArgument& operator=(const IEventHubArgument&) = default;
    // Records are values, never deleted through this base.
    ~IEventHubArgument() = default;
};

// A record with the three fields, which only derived records may change. The
// default one is the empty record (key 0, no actor, value 0).
template <typename T> class EventHubArgument : public IEventHubArgument<T> {
public:
    EventHubArgument() = default;
    explicit EventHubArgument(T event, IActorBrain* otherActor = nullptr, float value = 0)
        : _event(event), _otherActor(Track(otherActor)), _value(value) {}

    T Event() const override { return _event; }
    IActorBrain* OtherActor() const override { return dynamic_cast<IActorBrain*>(_otherActor.Get()); }
    float Value() const override { return _value; }

protected:
    // Delayed handlers keep copies across frames: the actor is held weakly.
    static platform::Weak<platform::Component> Track(IActorBrain* actor) {
        return dynamic_cast<platform::Component*>(actor);
    }

    T _event{};
    platform::Weak<platform::Component> _otherActor;
    float _value = 0;
};

// A record the source keeps and sets up again for each event. Setup leaves
// Value as it was. Equal when key, actor (by identity) and value are equal;
// a NaN value is equal to nothing.
template <typename T> class ReusableEventArgs : public EventHubArgument<T> {
public:
    using EventHubArgument<T>::EventHubArgument;

    void Setup(T event) { Setup(event, nullptr); }
    void Setup(T event, IActorBrain* otherActor) {
        this->_event = event;
        this->_otherActor = this->Track(otherActor);
    }

    bool operator==(const ReusableEventArgs& other) const {
        return this->_event == other._event && this->_otherActor.Get() == other._otherActor.Get() &&
               this->_value == other._value;
    }
};

using ActorEventsArgs = ReusableEventArgs<ActorEvents>;
using SceneObjectEventArgs = ReusableEventArgs<SceneObjectEvents>;

} // namespace quelvar

template <typename T> struct std::hash<quelvar::ReusableEventArgs<T>> {
    size_t operator()(const quelvar::ReusableEventArgs<T>& record) const {
        // 0 and -0 are equal, so they must hash alike.
        const float value = record.Value() == 0 ? 0.0f : record.Value();
        size_t hash = quelvar::EventKeyComparer<T>{}(record.Event());
        hash = hash * 31 + std::hash<const void*>{}(record.OtherActor());
        return hash * 31 + std::hash<float>{}(value);
    }
};
