#pragma once

#include <functional>
#include <string_view>

namespace quelvar::testing {

class CampaignRun;

inline constexpr std::string_view QUIET_DAY = "event_quiet_day";

// Starts a new game by `start` with `guid` as day one's only survival event: it is put on the
// calendar once the calendar is cleaned and before the first day is prepared, so nothing is
// drawn for day one. Throws naming what came when day one brings anything else.
void StartWithFirstDay(CampaignRun& run, const std::function<void()>& start,
                       std::string_view guid = QUIET_DAY);

// Puts `guid` on tomorrow when no survival event is planned there yet, so that the night draws
// nothing for it.
void NameTomorrow(CampaignRun& run, std::string_view guid = QUIET_DAY);

// `fixed`, unless QUELVAR_TEST_SEED holds a number; that one is then printed with every failure.
int TestSeed(int fixed);

} // namespace quelvar::testing
