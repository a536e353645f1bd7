#include "station/lamps/ComputerLampsListenerList.h"

#include <algorithm>

namespace quelvar {

void ComputerLampsListenerList::Unregister(const OnLampsChanged& callback) {
    const auto found = std::ranges::find(_listeners, callback);
    if (found != _listeners.end()) _listeners.erase(found);
}

void ComputerLampsListenerList::UpdateLampsOnEndOfDay() const {
    // A copy: a lamp may unregister while it refreshes.
    const auto listeners = _listeners;
    for (const auto& listener : listeners)
        if (listener) listener();
}

} // namespace quelvar
