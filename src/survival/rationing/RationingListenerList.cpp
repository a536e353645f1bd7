#include "survival/rationing/RationingListenerList.h"

#include <algorithm>

namespace quelvar {

void RationingListenerList::Unregister(const OnRationingChanged& callback) {
    const auto found = std::ranges::find(_listeners, callback);
    if (found != _listeners.end()) _listeners.erase(found);
}

void RationingListenerList::RationingChanged() const {
    // A copy, so that a callback may unregister itself.
    const auto listeners = _listeners;
    for (const auto& listener : listeners)
        if (listener) listener();
}

} // namespace quelvar
