#pragma once

#include "station/starlog/ReportPanelParamsController.h"
#include "survival/events/EventViews.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class LayoutGroup;
class Widget;
} // namespace platform

class DayInfoController;
class EventContent;
class TextIconContent;

// The widgets of one journal page, in page order; an entry may be empty.
struct EventContentList {
    int32_t Day = 0;
    platform::LayoutGroup* Holder = nullptr;
    std::vector<EventContent*> EventContents;
};

// The journal's report panel: one page per day, built from what the event manager shows or
// re-sends from the day log. Consecutive lines of the same item or resource are summed.
class ReportPanelController : public IReportPanel {
public:
    static constexpr std::string_view TEXT_ICON_GROUP_TAG = "TextIconGroup";

    ReportPanelController(platform::Widget& contentHolder, float width, DayInfoController& dayInfo);

    void AddContent(const EventContentData& content) override;
    void AddChoiceSummary(const std::vector<std::string>& pictures, int32_t choice) override;
    void ClearContents() override;
    void SetDataAfterLoad() override;

    void DisplayPage(int32_t dayToDisplay, int32_t dayToHide);
    int32_t GetPageIndex(int32_t day) const;
    bool ShouldShowPreviousPhaseOnBackDayButton(int32_t currentlyShownDay) const;
    void ShowAllReports();
    void ShowAllCurrentReportsForDay(int32_t day) { SetReportsShown(day, true); }
    void HideAllCurrentReportsForDay(int32_t day) { SetReportsShown(day, false); }
    void ShowPage(int32_t index);
    void HidePage(int32_t index);

    const std::vector<EventContentList>& CurrentContent() const { return _currentContent; }

private:
    struct Incoming;

    void Add(const Incoming& incoming);
    EventContent& SetContentParent(const Incoming& incoming, platform::LayoutGroup& parent);
    void CloseTextIconGroup() { _currentTextIconGroup = nullptr; }
    void SetReportsShown(int32_t day, bool shown);

    platform::LayoutGroup* _contentHolder;
    float _width;
    DayInfoController* _dayInfoController;
    ReportPanelParamsController _paramsController;
    std::vector<EventContentList> _currentContent;
    platform::LayoutGroup* _currentTextIconGroup = nullptr;
    platform::LayoutGroup* _currentTextIconGroupPage = nullptr;
    int32_t _createdWidgets = 0;
};

// Adds the amount of current to last when both are lines of one kind for the same item (or,
// without items, the same resource). Damage lines are never summed: they carry no amount.
bool SumDisplayAmountOfTextIconContents(TextIconContent& last, const EventContentData& current);

} // namespace quelvar
