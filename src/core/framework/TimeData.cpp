/*
 * Searches the timer list and moves its timers forward by a frame's time.
 */
#include "core/framework/TimeData.h"

#include <algorithm>

namespace quelvar::framework {

const Timer* TimeData::Find(std::string_view id) const {
    const auto found =
        std::find_if(_timers.begin(), _timers.end(), [id](const Timer& timer) { return timer.Id() == id; });
    // Points into the list itself: adding or removing a timer can invalidate it, so use it before
    // the list changes. The same holds for GetTimers.
    return found == _timers.end() ? nullptr : &*found;
}

std::vector<const Timer*> TimeData::GetTimers(const std::string& tag) const {
    std::vector<const Timer*> tagged;
    for (const auto& timer : _timers)
        if (timer.TestTag(tag)) tagged.push_back(&timer);
    return tagged;
}

void TimeData::UpdateTimers(float deltaTime) {
    // Paused timers are visited too; Advance leaves their time alone.
    for (auto& timer : _timers)
        timer.Advance(deltaTime);
}

} // namespace quelvar::framework
