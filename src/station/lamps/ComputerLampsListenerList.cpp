#include "station/lamps/ComputerLampsListenerList.h"

#include <algorithm>

namespace quelvar {

namespace {

// Keeps a walk's cursor registered for as long as the walk runs, also when a callback throws.
class WalkScope {
public:
    WalkScope(std::vector<std::size_t*>& walks, std::size_t& cursor) : _walks(walks) {
        _walks.push_back(&cursor);
    }
    ~WalkScope() { _walks.pop_back(); }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    std::vector<std::size_t*>& _walks;
};

} // namespace

void ComputerLampsListenerList::UnregisterOnLampsUpdate(const OnLampsUpdate& callback) {
    const auto found = std::ranges::find(_lampsUpdates, callback);
    if (found == _lampsUpdates.end()) return;
    const auto removed = static_cast<std::size_t>(found - _lampsUpdates.begin());
    _lampsUpdates.erase(found);
    // The entries after it moved down one place, so a walk already past it steps back one.
    for (auto* cursor : _walks)
        if (removed < *cursor) --*cursor;
}

void ComputerLampsListenerList::NotifyOnLampsUpdate() {
    std::size_t cursor = 0;
    const WalkScope scope(_walks, cursor);
    while (cursor < _lampsUpdates.size()) {
        // A copy: the callback may change the list.
        const auto callback = _lampsUpdates[cursor];
        ++cursor;
        if (callback) callback();
    }
}

} // namespace quelvar
