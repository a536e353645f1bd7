/*
 * Registers itself with the localization as a source of placeholder values and answers from a
 * stored set of day figures while handling is switched on. Outside that period, or for other
 * placeholders, it returns no value.
 */
#include "station/starlog/ReportPanelParamsController.h"

#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "survival/crew/ParameterOptions.h"

namespace quelvar {

using platform::Localization;

namespace {

// Registration and removal both build the source here, so removal names the same object and method
// that was added.
Localization::ParameterSource AsParameterSource(const ReportPanelParamsController& controller) {
    return Localization::ParameterSource::Bind<&ReportPanelParamsController::GetParameterValue>(controller);
}

} // namespace

ReportPanelParamsController::ReportPanelParamsController() {
    Localization::Instance().AddParameterSource(AsParameterSource(*this));
}

ReportPanelParamsController::~ReportPanelParamsController() {
    Localization::Instance().RemoveParameterSource(AsParameterSource(*this));
    _isHandlingParamsNow = false;
}

void ReportPanelParamsController::HandleDayParams(std::optional<DayParametersValues> dayParams) {
    _dayParameters = dayParams;
    // Handling starts even without figures; GetParameterValue then logs an error for a day
    // placeholder and gives no value.
    _isHandlingParamsNow = true;
}

std::optional<std::string> ReportPanelParamsController::GetParameterValue(std::string_view parameter) const {
    if (!_isHandlingParamsNow || !IsDayParameter(parameter)) return std::nullopt;
    if (!_dayParameters) {
        platform::Log::Error(std::string(NULL_PARAMETERS_ERROR));
        return std::nullopt;
    }
    int option = 0;
    // Yes-or-no placeholders map to option 1 or 2, counts to the number itself: with three alive,
    // the first gives 2 and the second 3.
    if (parameter.starts_with(CAPTAIN_IS_ALONE)) option = _dayParameters->CrewAlive == 1 ? 1 : 2;
    if (parameter.starts_with(CREW_COUNT_LIVE_ALL)) option = _dayParameters->CrewAlive;
    if (parameter.starts_with(CREW_COUNT_LIVE_ABOARD)) option = _dayParameters->CrewAliveAboard;
    if (parameter.starts_with(CREW_IS_ALL_FEMALE)) option = _dayParameters->CrewAllFemale ? 1 : 2;
    // A figure not recorded (-1) gets no answer, and no error: the log simply lacks it.
    if (option < 0) return std::nullopt;
    return CountedOption(parameter, option);
}

} // namespace quelvar
