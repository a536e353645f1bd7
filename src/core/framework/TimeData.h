#pragma once

#include "core/framework/DataObject.h"
#include "core/framework/Timer.h"

#include <string_view>
#include <vector>

namespace quelvar::framework {

// The time manager's timers, in the order they were added.
class TimeData : public DataObject {
public:
    std::vector<Timer>& Timers() { return _timers; }

    // The first timer with the identifier, or none.
    const Timer* Find(std::string_view id) const;
    // The timers that carry the tag, in list order; empty when none does.
    std::vector<const Timer*> GetTimers(const std::string& tag) const;
    void UpdateTimers(float deltaTime);

    void ResetData() override { _timers.clear(); }
    void Load(platform::AssetReader&) override {}

private:
    std::vector<Timer> _timers;
};

} // namespace quelvar::framework
