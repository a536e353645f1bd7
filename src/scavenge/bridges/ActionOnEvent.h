#pragma once

#include "core/hubs/OnEventHandler.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actions/EventAction.h"

#include <vector>

namespace quelvar {

// The arguments a bridge gives its actions for an event: the sender's object,
// the sender, and the record's other actor.
template <typename TSource, typename TArg> EventActionArgs ArgsOfEvent(TSource* source, const TArg& record) {
    EventActionArgs args(source ? &source->SceneObject() : nullptr, source);
    args.SetTarget(record.OtherActor());
    return args;
}

// Invokes its actions when its source raises its key.
template <typename T1, typename T2, typename T3> class ActionOnEvent : public OnEventHandler<T1, T2, T3> {
public:
    std::vector<platform::Weak<EventAction>> Actions;

protected:
    void OnEvent(T1* source, const T2& record) override {
        for (const auto& entry : Actions) {
            auto* action = entry.Get();
            if (!action) {
                platform::Log::Error("Action is null in ActionOnEvent: {0}.", this->Object().Name());
                continue;
            }
            const auto args = MakeArgs(source, record);
            action->Invoke(args);
        }
    }
    virtual EventActionArgs MakeArgs(T1* source, const T2& record) const {
        return ArgsOfEvent(source, record);
    }
};

// Stops its actions when its source raises its key.
template <typename T1, typename T2, typename T3> class StopActionOnEvent : public OnEventHandler<T1, T2, T3> {
public:
    std::vector<platform::Weak<StopableEventAction>> Actions;

protected:
    void OnEvent(T1* source, const T2&) override {
        for (const auto& entry : Actions) {
            const EventActionArgs args(source ? &source->SceneObject() : nullptr, nullptr);
            if (auto* action = entry.Get()) action->InvokeStop(&args);
        }
    }
};

// Listens like any bridge and does nothing yet.
template <typename T1, typename T2, typename T3> class SoundOnHubEvent : public OnEventHandler<T1, T2, T3> {
public:
    bool AddChildrenSounds = true;

protected:
    void OnEvent(T1*, const T2&) override {}
};

} // namespace quelvar
