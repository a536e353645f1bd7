#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quelvar {

// The crew-dependent placeholders of report texts. While the journal rebuilds
// the page of an earlier day it answers them with that day's crew, and the
// crew list leaves them alone.
class ReportDayParameters {
public:
    static constexpr std::string_view CAPTAIN_IS_ALONE = "CAPTAIN_IS_ALONE";
    static constexpr std::string_view CREW_COUNT_LIVE_ALL = "CREW_COUNT_LIVE_ALL";
    static constexpr std::string_view CREW_COUNT_LIVE_ABOARD = "CREW_COUNT_LIVE_ABOARD";
    static constexpr std::string_view CREW_IS_ALL_FEMALE = "CREW_IS_ALL_FEMALE";
    static constexpr std::array<std::string_view, 4> PARAMETER_NAMES{
        CAPTAIN_IS_ALONE, CREW_COUNT_LIVE_ALL, CREW_COUNT_LIVE_ABOARD, CREW_IS_ALL_FEMALE};

    static bool IsHandlingParamsNow() { return _isHandlingParamsNow; }
    static bool IsDayParameter(std::string_view parameter) {
        return std::ranges::any_of(
            PARAMETER_NAMES, [parameter](std::string_view name) { return parameter.starts_with(name); });
    }

protected:
    static inline bool _isHandlingParamsNow = false;
};

} // namespace quelvar
