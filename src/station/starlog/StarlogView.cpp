#include "station/starlog/StarlogView.h"

#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr std::string_view SYSTEM_NAME = "StarlogView";
constexpr Rect PANEL{300, 60, 1320, 960};
constexpr Color PANEL_COLOUR{40, 60, 50, 255};
constexpr Color BUTTON_COLOUR{60, 90, 80, 255};
constexpr Color WHITE{255, 255, 255, 255};

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;
using OnDayStartedCallback = EndOfDayListenerList::OnDayStarted;

Label& AddLabel(Widget& parent, const char* name, Rect area, const char* text, int fontSize) {
    auto& label = parent.AddChild<Label>(name, area);
    label.Text = text;
    label.Style.FontSize = fontSize;
    label.Style.Bold = true;
    label.Style.Color = WHITE;
    label.Style.Horizontal = HorizontalAlignment::Center;
    label.Style.Vertical = VerticalAlignment::Middle;
    return label;
}

} // namespace

StarlogView::StarlogView(StarlogViewLinks links, Widget& layerRoot) : _links(std::move(links)) {
    auto& panel = layerRoot.AddChild<Image>("Panel", PANEL);
    panel.Color = PANEL_COLOUR;
    panel.Visible = false;
    SetPanel(&panel);
    AddLabel(panel, "Title", {0, 30, PANEL.Width, 80}, "Journal", 56);
    auto& close = panel.AddChild<Button>("Close", Rect{PANEL.Width - 90, 20, 70, 70});
    close.Color = BUTTON_COLOUR;
    AddLabel(close, "Text", {0, 0, 70, 70}, "X", 40);
    close.OnClick.AddListener([view = Weak<StarlogView>(this)] {
        if (auto* found = view.Get()) found->OnCloseWindowButton();
    });
    // The pages come with the journal's panels; the slider is what a close resets.
    _contentSlider =
        &panel.AddChild<ScrollView>("Pages", Rect{40, 130, PANEL.Width - 80, PANEL.Height - 170});
}

void StarlogView::OnCloseWindowButton() {
    if (_links.Data) _links.Data->SetStarlogOpened(true);
    Hide(true);
    FinishWindowClose();
}

void StarlogView::FinishWindowClose() {
    // Loading the end-of-game scene from here comes with that scene's manager.
    _contentSlider->SetVerticalPosition(1);
}

void StarlogView::PrepareStarlogView() {
    if (_links.Data) _links.Data->SetStarlogOpened(false);
}

void StarlogView::OnDayStarted() {
    if (_links.IsRunEnding && _links.IsRunEnding()) {
        SetCatchingRaycasts(false);
        return;
    }
    Object().SetActive(true);
    StartRoutine(ShowStarlog(WAIT_TIME_BEFORE_OPEN_ON_NEW_DAY));
}

Routine StarlogView::ShowStarlog(double delay) {
    co_await WaitForSeconds(delay);
    Show();
}

void StarlogView::CustomAwake() {
    if (!_links.EndOfDay) return;
    _links.EndOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&StarlogView::PrepareStarlogView>(*this),
                                        EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER,
                                        PREPARE_STARLOG_VIEW_PRIORITY, std::string(SYSTEM_NAME));
    _links.EndOfDay->RegisterOnDayStarted(OnDayStartedCallback::Bind<&StarlogView::OnDayStarted>(*this),
                                          EndOfDayListenerList::CHANGE_FINISHED, ON_DAY_STARTED_PRIORITY);
}

void StarlogView::CustomTeardown() {
    WindowView::CustomTeardown();
    if (!_links.EndOfDay) return;
    _links.EndOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&StarlogView::PrepareStarlogView>(*this),
                                          EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER);
    _links.EndOfDay->UnregisterOnDayStarted(OnDayStartedCallback::Bind<&StarlogView::OnDayStarted>(*this),
                                            EndOfDayListenerList::CHANGE_FINISHED);
}

} // namespace quelvar
