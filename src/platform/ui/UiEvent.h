#pragma once

#include "platform/lifetime/Delegate.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace quelvar::platform {

// A widget's multicast event (a click, later a value change). Listeners bound to an object
// and a method can be removed again with a fresh delegate of the same pair; a listener
// whose object is gone is skipped.
template <typename... Args> class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener) {
        std::erase_if(_listeners, [](const Listener& each) { return !each.IsAlive(); });
        _listeners.push_back(std::move(listener));
    }
    void AddListener(std::function<void(Args...)> function) {
        AddListener(Listener::FromFunction(std::move(function)));
    }
    void RemoveListener(const Listener& listener) {
        auto found = std::find(_listeners.begin(), _listeners.end(), listener);
        if (found != _listeners.end()) _listeners.erase(found);
    }
    void RemoveAllListeners() { _listeners.clear(); }

    // Works on a copy: a listener may add or remove listeners, or destroy the widget that
    // owns this event, and the rest still run.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners) {
            if (listener.IsAlive()) listener(args...);
        }
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace quelvar::platform
