#pragma once

#include <cstdint>
#include <string>

namespace quelvar {

namespace platform {
class Button;
class Label;
} // namespace platform

class GlobalStringVariable;
class ReportPanelController;
class SurvivalData;

// The journal's day title and its day buttons: which day the report panel shows.
class DayInfoController {
public:
    static constexpr std::string_view DAY_TEXT_TERM = "STARLOG_DAY";
    // Used while the term has no translation.
    static constexpr std::string_view DEFAULT_DAY_TEXT = "Day {0}";

    DayInfoController(SurvivalData* data, platform::Label& dayText, platform::Button& forward,
                      platform::Button& backward);

    void SetReportPanel(ReportPanelController* panel) { _reportPanelController = panel; }
    // A term that, while set, titles the current day instead of its number.
    void SetCustomStarlogDayTitle(GlobalStringVariable* title) { _customStarlogDayTitle = title; }

    int32_t DayToDisplay() const { return _dayToDisplay; }
    void SetDayToDisplay(int32_t day) { _dayToDisplay = day; }
    int32_t CurrentDay() const;

    void UpdateDayCounter() { _dayToDisplay = CurrentDay(); }
    void SetDayTextToCurrentDay();
    void OnDayForwardButtonPressed();
    void OnDayBackwardButtonPressed();
    void UpdateDayText();
    // Forward only before the current day, backward only after day 1.
    void SetButtonsInteractable(bool interactable);

private:
    SurvivalData* _survivalData;
    platform::Label* _dayText;
    platform::Button* _dayForwardButton;
    platform::Button* _dayBackwardButton;
    ReportPanelController* _reportPanelController = nullptr;
    GlobalStringVariable* _customStarlogDayTitle = nullptr;
    int32_t _dayToDisplay = 1;
    int32_t _previouslyDisplayedDay = 1;
};

} // namespace quelvar
