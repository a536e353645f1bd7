#pragma once

#include "platform/lifetime/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quelvar {

// The game's multicast event. Handlers added or removed while it is being
// raised are queued and applied when the raise ends: additions, then one-time
// additions, then removals. One-time handlers run at the next raise only.
template <typename... Args> class GenericEvent {
public:
    using Handler = platform::Delegate<void(Args...)>;

    void Add(Handler handler) {
        (IsInvoking() ? _subscribersDelayedAdd : _subscribers).push_back(std::move(handler));
    }

    void AddOneTime(Handler handler) {
        (IsInvoking() ? _oneTimeSubscribersDelayedAdd : _oneTimeSubscribers).push_back(std::move(handler));
    }

    // During a raise the removal is queued, and the answer tells whether the
    // handler is subscribed now.
    bool Remove(const Handler& handler) {
        if (IsInvoking()) {
            _subscribersDelayedRemove.push_back(handler);
            return IsSubscribed(handler);
        }
        return RemoveFirst(_subscribers, handler) || RemoveFirst(_oneTimeSubscribers, handler);
    }

    // A handler that throws ends the raise: the handlers after it are not
    // called, the one-time handlers already called are dropped, the queues are
    // applied, and the error goes on to the caller.
    void Invoke(Args... args) {
        ++_invokeDepth;
        try {
            // The counts are read again at every step: Clear empties the lists mid-raise.
            for (size_t i = 0; i < _subscribers.size(); ++i)
                Call(_subscribers[i], args...);
            for (size_t i = 0; i < _oneTimeSubscribers.size(); ++i) {
                _oneTimeCalled = std::max(_oneTimeCalled, i + 1);
                Call(_oneTimeSubscribers[i], args...);
            }
        } catch (...) {
            EndInvoke();
            throw;
        }
        EndInvoke();
    }

    // Empties every list, also during a raise, which then calls no further handler.
    void Clear() {
        if (IsInvoking()) {
            // The running handler lives in these lists: park them until the raise
            // ends rather than destroy it under itself. After the first Clear of a
            // raise the lists stay empty, so the parking places are free whenever
            // a list has anything to park.
            if (!_subscribers.empty()) _parkedSubscribers.swap(_subscribers);
            if (!_oneTimeSubscribers.empty()) _parkedOneTimeSubscribers.swap(_oneTimeSubscribers);
            _oneTimeCalled = 0;
        } else {
            _subscribers.clear();
            _oneTimeSubscribers.clear();
        }
        _subscribersDelayedAdd.clear();
        _oneTimeSubscribersDelayedAdd.clear();
        _subscribersDelayedRemove.clear();
    }

    // Persistent and one-time handlers; queued additions are not counted.
    int SubscribersCount() const requires(sizeof...(Args) == 1) {
        return static_cast<int>(_subscribers.size() + _oneTimeSubscribers.size());
    }

    bool Contains(const Handler& handler) const requires(sizeof...(Args) == 1) {
        return IsSubscribed(handler);
    }

    // Removes at once every handler bound to the object; not for use from a
    // handler of this event.
    int RemoveAllThatTarget(const void* target) requires(sizeof...(Args) == 1) {
        if (target == nullptr) return 0;
        const auto boundToTarget = [target](const Handler& handler) { return handler.Target() == target; };
        return static_cast<int>(std::erase_if(_subscribers, boundToTarget) +
                                std::erase_if(_oneTimeSubscribers, boundToTarget));
    }

private:
    bool IsInvoking() const { return _invokeDepth > 0; }

    bool IsSubscribed(const Handler& handler) const {
        return std::find(_subscribers.begin(), _subscribers.end(), handler) != _subscribers.end() ||
               std::find(_oneTimeSubscribers.begin(), _oneTimeSubscribers.end(), handler) !=
                   _oneTimeSubscribers.end();
    }

    static bool RemoveFirst(std::vector<Handler>& handlers, const Handler& handler) {
        const auto found = std::find(handlers.begin(), handlers.end(), handler);
        if (found == handlers.end()) return false;
        handlers.erase(found);
        return true;
    }

    static void Call(const Handler& handler, Args&... args) {
        // A handler whose object is gone is never called.
        if (handler.IsAlive()) handler(args...);
    }

    // A raise from inside a handler is not supported; it still counts as part
    // of the outer raise, so the lists change only when the outermost one ends.
    void EndInvoke() {
        if (--_invokeDepth > 0) return;
        _parkedSubscribers.clear();
        _parkedOneTimeSubscribers.clear();
        const size_t called = std::min(_oneTimeCalled, _oneTimeSubscribers.size());
        _oneTimeSubscribers.erase(_oneTimeSubscribers.begin(), _oneTimeSubscribers.begin() + called);
        _oneTimeCalled = 0;

        _subscribers.insert(_subscribers.end(), _subscribersDelayedAdd.begin(), _subscribersDelayedAdd.end());
        _subscribersDelayedAdd.clear();
        _oneTimeSubscribers.insert(_oneTimeSubscribers.end(), _oneTimeSubscribersDelayedAdd.begin(),
                                   _oneTimeSubscribersDelayedAdd.end());
        _oneTimeSubscribersDelayedAdd.clear();
        for (const Handler& handler : _subscribersDelayedRemove) {
            RemoveFirst(_subscribers, handler);
            RemoveFirst(_oneTimeSubscribers, handler);
        }
        _subscribersDelayedRemove.clear();
    }

    std::vector<Handler> _subscribers;
    std::vector<Handler> _oneTimeSubscribers;
    std::vector<Handler> _subscribersDelayedAdd;
    std::vector<Handler> _oneTimeSubscribersDelayedAdd;
    std::vector<Handler> _subscribersDelayedRemove;
    std::vector<Handler> _parkedSubscribers;
    std::vector<Handler> _parkedOneTimeSubscribers;
    // The raise in progress and any raised from inside it; zero when idle.
    int _invokeDepth = 0;
    // How many one-time handlers from the front have been called in this raise.
    size_t _oneTimeCalled = 0;
};

} // namespace quelvar
