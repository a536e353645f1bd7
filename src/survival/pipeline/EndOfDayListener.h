#pragma once

#include "platform/lifetime/Delegate.h"

#include <cstdint>
#include <string>

namespace quelvar {

// One end-of-day entry of a pipeline layer.
struct EndOfDayListener {
    int32_t Order = 0;
    platform::Delegate<void()> Listener;
    // The registrar, for messages only.
    std::string SystemName;

    bool operator<(const EndOfDayListener& other) const { return Order < other.Order; }
};

// One entry of a day-started layer.
struct DayStartedListener {
    int32_t Order = 0;
    platform::Delegate<void()> Listener;

    bool operator<(const DayStartedListener& other) const { return Order < other.Order; }
};

} // namespace quelvar
