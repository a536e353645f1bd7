/*
 * Adds, removes and queries named timers, and moves them on at each update by the engine clock's
 * frame time. AddTimer refuses an identifier already in the list, which is why the other methods
 * can settle for the first match. RemoveTimer logs a missing timer as an error, while the queries
 * answer it quietly.
 */
#include "core/framework/TimeManager.h"

#include "core/framework/DebugManager.h"
#include "platform/loop/Engine.h"

#include <algorithm>

namespace quelvar::framework {

bool TimeManager::AddTimer(const std::string& id, bool paused, float startTime, float multiplier,
                           std::set<std::string> tags) {
    if (Data().Find(id)) {
        DebugManager::LogErrorFormat("Timer {0} already exists.", this, {id});
        return false;
    }
    Data().Timers().emplace_back(id, paused, startTime, multiplier, std::move(tags));
    DebugManager::LogFormat("Timer {0} added.", {id});
    return true;
}

bool TimeManager::RemoveTimer(std::string_view id) {
    auto& timers = Data().Timers();
    const auto found =
        std::find_if(timers.begin(), timers.end(), [id](const Timer& timer) { return timer.Id() == id; });
    if (found == timers.end()) {
        DebugManager::LogErrorFormat("Timer {0} does not exist.", this, {std::string(id)});
        return false;
    }
    // The later timers move up one place, so their order is kept but pointers to them no longer
    // hold.
    timers.erase(found);
    DebugManager::LogFormat("Timer {0} removed.", {std::string(id)});
    return true;
}

float TimeManager::GetTime(std::string_view id) const {
    const auto* timer = _data.Get().Find(id);
    // A timer standing at 0 gives the same answer as a missing one.
    return timer ? timer->Now() : 0.0f;
}

bool TimeManager::IsLater(std::string_view id, float time) const {
    const auto* timer = _data.Get().Find(id);
    // The comparison is strict. With the timer at 5, a time of 6 is later, 4 is earlier, and 5 is
    // neither.
    return timer && time > timer->Now();
}

bool TimeManager::IsEarlier(std::string_view id, float time) const {
    const auto* timer = _data.Get().Find(id);
    return timer && time < timer->Now();
}

void TimeManager::CustomUpdate() {
    Data().UpdateTimers(static_cast<float>(platform::Engine::Current().Clock().DeltaTime()));
}

} // namespace quelvar::framework
