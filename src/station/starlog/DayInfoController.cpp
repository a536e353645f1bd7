/*
 * Moves the journal from day to day. Each button changes the displayed day by one, hands the
 * report panel the new and the old day, rewrites the title and switches off the button that has
 * reached its end, day 1 or the survival data's current day. SetDayTextToCurrentDay only refreshes
 * title and buttons for the day already chosen, so UpdateDayCounter or SetDayToDisplay has to come
 * first.
 */
#include "station/starlog/DayInfoController.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "station/starlog/ReportPanelController.h"
#include "survival/daycycle/SurvivalData.h"

namespace quelvar {

DayInfoController::DayInfoController(SurvivalData* data, platform::Label& dayText, platform::Button& forward,
                                     platform::Button& backward)
    : _survivalData(data), _dayText(&dayText), _dayForwardButton(&forward), _dayBackwardButton(&backward) {}

int32_t DayInfoController::CurrentDay() const {
    // Without survival data the journal counts as being on day 1, which leaves both buttons off.
    return _survivalData ? _survivalData->CurrentDay : 1;
}

void DayInfoController::SetDayTextToCurrentDay() {
    SetButtonsInteractable(true);
    UpdateDayText();
}

void DayInfoController::OnDayForwardButtonPressed() {
    _previouslyDisplayedDay = _dayToDisplay;
    _dayToDisplay = _previouslyDisplayedDay + 1;
    if (_reportPanelController) _reportPanelController->DisplayPage(_dayToDisplay, _previouslyDisplayedDay);
    UpdateDayText();
    _dayBackwardButton->Interactable = true;
    // With a current day of 5, a press on day 4 shows day 5 and ends here with forward off.
    if (_dayToDisplay >= CurrentDay()) _dayForwardButton->Interactable = false;
}

void DayInfoController::OnDayBackwardButtonPressed() {
    // The report panel may use up the press for an earlier phase of the same day; day, title and
    // buttons then stay as they are.
    if (_reportPanelController &&
        _reportPanelController->ShouldShowPreviousPhaseOnBackDayButton(_dayToDisplay)) {
        _reportPanelController->ShowAllReports();
        return;
    }
    _previouslyDisplayedDay = _dayToDisplay;
    _dayToDisplay = _previouslyDisplayedDay - 1;
    if (_reportPanelController) _reportPanelController->DisplayPage(_dayToDisplay, _previouslyDisplayedDay);
    UpdateDayText();
    _dayForwardButton->Interactable = true;
    if (_dayToDisplay <= 1) _dayBackwardButton->Interactable = false;
}

void DayInfoController::UpdateDayText() {
    const auto& localization = platform::Localization::Instance();
    // Past days keep their number even while a custom title is set.
    if (_customStarlogDayTitle && !_customStarlogDayTitle->Value.empty() && _dayToDisplay == CurrentDay()) {
        const auto& term = _customStarlogDayTitle->Value;
        const auto title = localization.GetTranslation(term);
        _dayText->Text = title && !title->empty() ? *title : term;
        return;
    }
    const auto translation = localization.GetTranslation(DAY_TEXT_TERM);
    std::string text(translation && !translation->empty() ? *translation : DEFAULT_DAY_TEXT);
    // A translation without the placeholder is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(_dayToDisplay));
    _dayText->Text = std::move(text);
}

void DayInfoController::SetButtonsInteractable(bool interactable) {
    _dayForwardButton->Interactable = interactable && _dayToDisplay < CurrentDay();
    _dayBackwardButton->Interactable = interactable && _dayToDisplay > 1;
}

} // namespace quelvar
