#pragma once

#include <cstdint>
#include <string_view>

namespace quelvar {

// The last day a run can reach. Days size the day log, so a day read from a
// save beyond it would cost memory without end; a day a minute is 160 hours of play.
inline constexpr int32_t MAX_DAY = 10000;

// Throws, naming the field, when a day read from a save lies outside 1..MAX_DAY.
void RequireDayInRange(int32_t day, std::string_view field);

// The day after `day`, never past MAX_DAY.
constexpr int32_t NextDayWithinRange(int32_t day) {
    return day < MAX_DAY ? day + 1 : MAX_DAY;
}

} // namespace quelvar
