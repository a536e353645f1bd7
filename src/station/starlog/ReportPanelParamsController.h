#pragma once

#include "survival/crew/ReportDayParameters.h"
#include "survival/events/DayEventContentList.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

// Answers the crew-dependent placeholders of report texts while the journal rebuilds the page
// of an earlier day, so the page reads with the crew of that day. It is a parameter source for
// as long as it lives; meanwhile the crew list leaves these placeholders to it.
class ReportPanelParamsController : public ReportDayParameters {
public:
    static constexpr std::string_view NULL_PARAMETERS_ERROR =
        "Day Parameters are null when Report Panel Controller is supposed to handle params";

    ReportPanelParamsController();
    ~ReportPanelParamsController();
    ReportPanelParamsController(const ReportPanelParamsController&) = delete;
    ReportPanelParamsController& operator=(const ReportPanelParamsController&) = delete;

    // None stands for a day the log holds no figures for.
    void HandleDayParams(std::optional<DayParametersValues> dayParams);
    void StopHandlingDayParams() { _isHandlingParamsNow = false; }
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;

private:
    std::optional<DayParametersValues> _dayParameters;
};

} // namespace quelvar
