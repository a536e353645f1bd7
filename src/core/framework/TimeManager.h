#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/framework/DataSlot.h"
#include "core/framework/IManager.h"
#include "core/framework/TimeData.h"

#include <set>
#include <string>
#include <string_view>

namespace quelvar::framework {

// Named timers that advance with game time every frame unless paused.
class TimeManager : public TZBehaviourSingleton<TimeManager>, public IManager, public IDataOwner<TimeData> {
public:
    // Refuses an identifier already present.
    bool AddTimer(const std::string& id, bool paused, float startTime, float multiplier,
                  std::set<std::string> tags);
    // Removes the first timer with the identifier.
    bool RemoveTimer(std::string_view id);
    // 0 for a missing timer.
    float GetTime(std::string_view id) const;
    // Whether the time is after (IsLater) or before (IsEarlier) the timer's; false for a missing timer.
    bool IsLater(std::string_view id, float time) const;
    bool IsEarlier(std::string_view id, float time) const;

    TimeData& Data() { return _data.Get(); }
    void SetData(TimeData* data) override { _data.Set(data); }
    void ResetData() override { _data.Get().ResetData(); }

protected:
    void CustomUpdate() override;

private:
    DataSlot<TimeData> _data;
};

} // namespace quelvar::framework
