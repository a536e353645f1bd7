#pragma once

#include "survival/events/DayEventContentList.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

// Answers the crew-dependent placeholders of report texts while the journal rebuilds the page
// of an earlier day, so the page reads with the crew of that day. It is a parameter source for
// as long as it lives; meanwhile the crew list leaves these placeholders to it.
class ReportPanelParamsController {
public:
    static constexpr std::string_view CAPTAIN_IS_ALONE = "CAPTAIN_IS_ALONE";
    static constexpr std::string_view CREW_COUNT_LIVE_ALL = "CREW_COUNT_LIVE_ALL";
    static constexpr std::string_view CREW_COUNT_LIVE_ABOARD = "CREW_COUNT_LIVE_ABOARD";
    static constexpr std::string_view CREW_IS_ALL_FEMALE = "CREW_IS_ALL_FEMALE";
    static constexpr std::array<std::string_view, 4> PARAMETER_NAMES{
        CAPTAIN_IS_ALONE, CREW_COUNT_LIVE_ALL, CREW_COUNT_LIVE_ABOARD, CREW_IS_ALL_FEMALE};
    static constexpr std::string_view NULL_PARAMETERS_ERROR =
        "Day Parameters are null when Report Panel Controller is supposed to handle params";

    ReportPanelParamsController();
    ~ReportPanelParamsController();
    ReportPanelParamsController(const ReportPanelParamsController&) = delete;
    ReportPanelParamsController& operator=(const ReportPanelParamsController&) = delete;

    static bool IsHandlingParamsNow() { return _isHandlingParamsNow; }
    static bool IsDayParameter(std::string_view parameter);

    // None stands for a day the log holds no figures for.
    void HandleDayParams(std::optional<DayParametersValues> dayParams);
    void StopHandlingDayParams() { _isHandlingParamsNow = false; }
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;

private:
    static inline bool _isHandlingParamsNow = false;
    std::optional<DayParametersValues> _dayParameters;
};

} // namespace quelvar
