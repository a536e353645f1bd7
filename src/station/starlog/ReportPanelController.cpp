/*
 * Turns event records and choice summaries into journal pages, one widget column per day. Both
 * entry points wrap their input in Incoming and pass it to Add, which picks the page by the day
 * the day info controller displays, not by a day carried in the input. SetContentParent then
 * creates the widget and keeps runs of icon lines in a shared group. DisplayPage switches pages by
 * visibility and has the event manager send a day's content again when it has no page yet.
 */
#include "station/starlog/ReportPanelController.h"

#include "platform/ui/LayoutGroup.h"
#include "station/event/ChoiceSummaryEventContent.h"
#include "station/event/EventContent.h"
#include "station/starlog/DayInfoController.h"
#include "survival/events/QuelvarEventManager.h"

#include <algorithm>

namespace quelvar {

using namespace platform;

namespace {

constexpr float PAGE_SPACING = 16;

LayoutGroup& AddVerticalGroup(Widget& parent, std::string name, float width) {
    auto& group = parent.AddChild<LayoutGroup>(std::move(name), Rect{0, 0, width, 0}, LayoutAxis::Vertical);
    group.Spacing = PAGE_SPACING;
    group.FitToContent = true;
    return group;
}

} // namespace

// What arrives: a logged record, or a choice summary (pictures and the picked position).
struct ReportPanelController::Incoming {
    EEventContentType Type;
    // A record sets Record and leaves Pictures null; a choice summary does the reverse. The
    // pointers are borrowed from the caller for the length of the Add call.
    const EventContentData* Record = nullptr;
    const std::vector<std::string>* Pictures = nullptr;
    int32_t Choice = -1;
};

ReportPanelController::ReportPanelController(Widget& contentHolder, float width, DayInfoController& dayInfo)
    : _contentHolder(&AddVerticalGroup(contentHolder, "ContentHolder", width)), _width(width),
      _dayInfoController(&dayInfo) {}

void ReportPanelController::AddContent(const EventContentData& content) {
    // Such a record brings no pictures, and SetContentParent would dereference the null Pictures.
    // Choices come in through AddChoiceSummary instead.
    if (content.ContentType == EEventContentType::CHOICE) return;
    Add({content.ContentType, &content});
}

void ReportPanelController::AddChoiceSummary(const std::vector<std::string>& pictures, int32_t choice) {
    Add({EEventContentType::CHOICE, nullptr, &pictures, choice});
}

void ReportPanelController::Add(const Incoming& incoming) {
    const int32_t day = _dayInfoController->DayToDisplay();
    const bool heading = incoming.Type == EEventContentType::TOP_TEXT;
    const bool iconLine = incoming.Type == EEventContentType::TEXT_ICON;
    auto pageIndex = GetPageIndex(day);
    if (pageIndex < 0) {
        // A new page never continues an icon group of another page.
        CloseTextIconGroup();
        auto& page = AddVerticalGroup(*_contentHolder, "Day " + std::to_string(day), _width);
        EventContentList list{day, &page, {}};
        // Slot 0 is the heading and slot 1 the first text. A first text gives [heading, text], a
        // first heading [heading, heading], and a first icon line [heading, null, icon], the null
        // keeping the text's place.
        if (!heading) {
            list.EventContents.push_back(&page.AddChild<TopTextContent>("Heading", _width));
            if (iconLine) list.EventContents.push_back(nullptr);
        }
        _currentContent.push_back(std::move(list));
        pageIndex = static_cast<int32_t>(_currentContent.size() - 1);
        auto& widget = SetContentParent(incoming, page);
        auto& contents = _currentContent.back().EventContents;
        // A heading stands for the page's first text too, until one arrives.
        if (heading) contents.push_back(&widget);
        contents.push_back(&widget);
        return;
    }
    auto& list = _currentContent[static_cast<size_t>(pageIndex)];
    auto& contents = list.EventContents;
    if (heading) {
        if (auto* first = contents.empty() ? nullptr : dynamic_cast<TopTextContent*>(contents.front()))
            first->AppendText(incoming.Record->ShownText());
        return;
    }
    // A line that can be summed changes the last widget's amount and creates nothing. For an empty
    // slot or another kind of widget the cast yields null, and a new line is made.
    if (iconLine && !contents.empty())
        if (auto* last = dynamic_cast<TextIconContent*>(contents.back()))
            if (SumDisplayAmountOfTextIconContents(*last, *incoming.Record)) return;
    auto& widget = SetContentParent(incoming, *list.Holder);
    const auto& children = list.Holder->Children();
    // The new text is already a child here, so three children mean heading, icon group, text. A
    // list of [heading, null, icon] ends as [heading, text, icon, text].
    if (incoming.Type == EEventContentType::TEXT && children.size() == 3 &&
        children[1]->Name == TEXT_ICON_GROUP_TAG) {
        // The text stands above the lines that came before it.
        children[1]->SetAsLastSibling();
        if (contents.size() > 1) contents[1] = &widget;
    }
    contents.push_back(&widget);
}

EventContent& ReportPanelController::SetContentParent(const Incoming& incoming, LayoutGroup& parent) {
    const auto name = "Content" + std::to_string(_createdWidgets++);
    // This branch has to return before FillContentWidget, because Record is null for a choice.
    if (incoming.Type == EEventContentType::CHOICE) {
        CloseTextIconGroup();
        auto& summary = parent.AddChild<ChoiceSummaryEventContent>(name, _width);
        summary.SetImages(*incoming.Pictures, incoming.Choice);
        return summary;
    }
    Widget* target = &parent;
    if (incoming.Type == EEventContentType::TEXT_ICON) {
        // The open group takes further icon lines for the same page. Text, headings and choices
        // close it, so the next icon line starts a new group.
        if (_currentTextIconGroup && _currentTextIconGroupPage != &parent) CloseTextIconGroup();
        if (!_currentTextIconGroup) {
            _currentTextIconGroup = &AddVerticalGroup(parent, std::string(TEXT_ICON_GROUP_TAG), _width);
            _currentTextIconGroupPage = &parent;
        }
        target = _currentTextIconGroup;
    } else {
        CloseTextIconGroup();
    }
    auto* widget = CreateContentWidget(*target, name, _width, incoming.Type);
    FillContentWidget(*widget, *incoming.Record);
    return *widget;
}

void ReportPanelController::ClearContents() {
    // The holders are read from the list, so the list is emptied after this loop. The open group
    // may sit in a removed page, so its pointer is dropped too.
    for (const auto& page : _currentContent)
        _contentHolder->RemoveChild(*page.Holder);
    _currentContent.clear();
    CloseTextIconGroup();
}

void ReportPanelController::SetDataAfterLoad() {
    _dayInfoController->UpdateDayCounter();
    _dayInfoController->SetDayTextToCurrentDay();
}

void ReportPanelController::DisplayPage(int32_t dayToDisplay, int32_t dayToHide) {
    if (const auto hidden = GetPageIndex(dayToHide); hidden >= 0) HidePage(hidden);
    if (const auto shown = GetPageIndex(dayToDisplay); shown >= 0) {
        ShowPage(shown);
        return;
    }
    auto* events = QuelvarEventManager::Instance();
    if (!events) return;
    if (dayToDisplay == _dayInfoController->CurrentDay()) {
        events->CreateStarlogPage(dayToDisplay, false);
        return;
    }
    // Placeholders are answered with that day's crew just while the page is built. Add files the
    // content under DayToDisplay, so the day info controller must already be on dayToDisplay.
    _paramsController.HandleDayParams(events->GetDayParameters(dayToDisplay));
    events->CreateStarlogPage(dayToDisplay, false);
    _paramsController.StopHandlingDayParams();
}

int32_t ReportPanelController::GetPageIndex(int32_t day) const {
    const auto found = std::ranges::find_if(_currentContent,
                                            [day](const EventContentList& page) { return page.Day == day; });
    // Pages lie in order of creation: building day 5 and then day 2 gives them indices 0 and 1.
    return found == _currentContent.end() ? -1 : static_cast<int32_t>(found - _currentContent.begin());
}

bool ReportPanelController::ShouldShowPreviousPhaseOnBackDayButton(int32_t currentlyShownDay) const {
    if (currentlyShownDay != _dayInfoController->CurrentDay()) return false;
    const auto index = GetPageIndex(currentlyShownDay);
    if (index < 0) return false;
    const auto& contents = _currentContent[static_cast<size_t>(index)].EventContents;
    return std::ranges::any_of(contents,
                               [](const EventContent* widget) { return widget && !widget->Visible; });
}

void ReportPanelController::ShowAllReports() {
    ShowAllCurrentReportsForDay(_dayInfoController->CurrentDay());
}

void ReportPanelController::SetReportsShown(int32_t day, bool shown) {
    const auto index = GetPageIndex(day);
    if (index < 0) return;
    // This switches the widgets and leaves the page's holder alone, so it is independent of
    // ShowPage and HidePage.
    for (auto* widget : _currentContent[static_cast<size_t>(index)].EventContents)
        if (widget) widget->Visible = shown;
}

void ReportPanelController::ShowPage(int32_t index) {
    _currentContent.at(static_cast<size_t>(index)).Holder->Visible = true;
}

void ReportPanelController::HidePage(int32_t index) {
    _currentContent.at(static_cast<size_t>(index)).Holder->Visible = false;
}

bool SumDisplayAmountOfTextIconContents(TextIconContent& last, const EventContentData& current) {
    if (last.Type() != current.IconType || current.IconType == ETextIconContentType::NONE) return false;
    if (current.Item) {
        if (last.GetItem() != current.Item) return false;
        // With 2 on the last line and 3 arriving for the same item, the line is rewritten to show
        // 5.
        last.SetTextAndIcon(last.Type(), last.Amount() + current.Amount, *current.Item);
        return true;
    }
    if (!current.ContentResource || last.GetResource() != current.ContentResource) return false;
    last.SetTextAndIcon(last.Type(), last.Amount() + current.Amount, *current.ContentResource);
    return true;
}

} // namespace quelvar
