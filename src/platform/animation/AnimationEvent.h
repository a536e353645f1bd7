#pragma once

#include "platform/lifetime/Trackable.h"

#include <functional>
#include <memory>
#include <utility>

namespace quelvar::platform {

// A marked moment of an animation state that calls a component's method,
// with fixed arguments when the method takes any. Never called once the
// component is gone.
class AnimationEvent {
public:
    template <auto Method, typename T, typename... Args>
    static AnimationEvent Calling(T& component, float time, Args... args) {
        AnimationEvent event;
        event._time = time;
        event._token = static_cast<const Trackable&>(component).LifetimeToken();
        event._call = [&component, args...] { std::invoke(Method, component, args...); };
        return event;
    }

    // Seconds into the state.
    float Time() const { return _time; }
    void Fire() const {
        if (!_token.expired()) _call();
    }

private:
    AnimationEvent() = default;

    float _time = 0;
    std::weak_ptr<const void> _token;
    std::function<void()> _call;
};

} // namespace quelvar::platform
