/*
 * Builds the journal window and ties its parts to the day cycle. The constructor creates the
 * widgets and one controller per panel, with the day info controller feeding the report panel and
 * the knob controller switching between the panels. CustomAwake attaches the report panel to the
 * event manager and registers the pipeline steps, which CustomTeardown removes again. At night the
 * steps mark the journal unread and clear its pages; at day start they refresh the panels and open
 * the window, and closing it marks the journal as read.
 */
#include "station/starlog/StarlogView.h"

#include "core/content/ContentManager.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/l10n/Localization.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/SchedulerManager.h"

#include <array>
#include <tuple>

namespace quelvar {

using namespace platform;

namespace {

constexpr std::string_view SYSTEM_NAME = "StarlogView";
constexpr Rect PANEL{300, 60, 1320, 960};
constexpr float SLIDER_WIDTH = 28;
// The content is 1320 - 100 - 28 = 1192 wide and 960 - 220 = 740 high. The scrollbar starts 20 to
// its right, at 1252, and ends at 1280, which leaves a margin of 40 in the panel.
constexpr Rect CONTENT{40, 180, PANEL.Width - 100 - SLIDER_WIDTH, PANEL.Height - 220};
constexpr Color TOGGLE_ON_COLOUR{240, 210, 40, 255};
// Names and terms are matched by index with the kinds array in the constructor, so a new or moved
// tab has to change in all three places.
constexpr std::array<const char*, 4> TOGGLE_NAMES{"Report", "Goals", "Crew", "Stats"};
constexpr std::array<const char*, 4> TOGGLE_TERMS{"STARLOG_TAB_REPORT", "STARLOG_TAB_GOALS",
                                                  "STARLOG_TAB_CREW", "STARLOG_TAB_STATS"};
constexpr Color PANEL_COLOUR{40, 60, 50, 255};
constexpr Color BUTTON_COLOUR{60, 90, 80, 255};
constexpr Color WHITE{255, 255, 255, 255};
constexpr Color GOALS_GLOW_COLOUR{250, 230, 120, 255};
constexpr std::string_view KNOB_SPRITE = "starlog_knob";

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;
using OnDayStartedCallback = EndOfDayListenerList::OnDayStarted;

constexpr TextStyle HEADING{.Color = WHITE,
                            .Bold = true,
                            .Horizontal = HorizontalAlignment::Center,
                            .Vertical = VerticalAlignment::Middle};

LayoutGroup& AddPanelGroup(Widget& parent, const char* name) {
    auto& group = parent.AddChild<LayoutGroup>(name, Rect{0, 0, CONTENT.Width, 0}, LayoutAxis::Vertical);
    // The group is created with height 0 and takes its height from its content.
    group.Spacing = 12;
    group.FitToContent = true;
    return group;
}

} // namespace

StarlogView::StarlogView(StarlogViewLinks links, Widget& layerRoot) : _links(std::move(links)) {
    auto& panel = layerRoot.AddChild<Image>("Panel", PANEL);
    panel.Color = PANEL_COLOUR;
    panel.Visible = false;
    SetPanel(&panel);
    AddLabel(panel, "Title", {0, 20, PANEL.Width, 70},
             Localization::Instance().TranslationOrTerm("STARLOG_TITLE"), Sized(HEADING, 52));
    auto& close = AddButton(panel, "Close", {PANEL.Width - 90, 20, 70, 70}, BUTTON_COLOUR, "X", HEADING);
    // The listeners hold the view weakly, so a click that arrives after the view is gone does
    // nothing.
    close.OnClick.AddListener([view = Weak<StarlogView>(this)] {
        if (auto* found = view.Get()) found->OnCloseWindowButton();
    });

    auto& backward = AddButton(panel, "DayBackward", {40, 100, 70, 60}, BUTTON_COLOUR, "<", HEADING);
    auto& dayText = AddLabel(panel, "DayText", {120, 100, 300, 60}, "", Sized(HEADING, 40));
    auto& forward = AddButton(panel, "DayForward", {430, 100, 70, 60}, BUTTON_COLOUR, ">", HEADING);
    // The day info controller comes before the report panel, which keeps a pointer to it. The link
    // back is set by SetReportPanel once that panel exists.
    _dayInfoController = std::make_unique<DayInfoController>(_links.Data, dayText, forward, backward);
    backward.OnClick.AddListener([view = Weak<StarlogView>(this)] {
        if (auto* found = view.Get()) found->DayInfo().OnDayBackwardButtonPressed();
    });
    forward.OnClick.AddListener([view = Weak<StarlogView>(this)] {
        if (auto* found = view.Get()) found->DayInfo().OnDayForwardButtonPressed();
    });

    _contentSlider = &panel.AddChild<ScrollView>("Pages", CONTENT);
    auto& scrollbar = panel.AddChild<Slider>(
        "PagesSlider", Rect{CONTENT.X + CONTENT.Width + 20, CONTENT.Y, SLIDER_WIDTH, CONTENT.Height});
    scrollbar.Color = BUTTON_COLOUR;
    scrollbar.Direction = SliderDirection::TopToBottom;
    auto& handle = scrollbar.AddChild<Image>("Handle", Rect{0, 0, SLIDER_WIDTH, 80});
    handle.Color = TOGGLE_ON_COLOUR;
    scrollbar.Handle = &handle;
    _scrollbar = &scrollbar;
    auto& content = _contentSlider->Content();
    // Only the shown day's page is laid out, so the panel is as tall as that page.
    auto& reportPanel = AddPanelGroup(content, "ReportPanel");
    _reportPanelController =
        std::make_unique<ReportPanelController>(reportPanel, CONTENT.Width, *_dayInfoController);
    _dayInfoController->SetReportPanel(_reportPanelController.get());
    _dayInfoController->SetCustomStarlogDayTitle(_links.CustomStarlogDayTitle);
    auto& goalsPanel = AddPanelGroup(content, "GoalsPanel");
    _goalsPanelController =
        std::make_unique<GoalsPanelController>(goalsPanel, _links.Crew, _links.PersonalGoalProgress,
                                               _links.PersonalGoalSteps, _links.GoalSpriteSetups);
    auto& crewPanel = AddPanelGroup(content, "CrewPanel");
    _crewPanelController = std::make_unique<CrewPanelController>(crewPanel, _links.Crew);
    auto& statsPanel = AddPanelGroup(content, "StatsPanel");
    _statsPanelController = std::make_unique<StatsPanelController>(statsPanel);

    // The group starts at the panel's origin and has its size, so the toggles can be placed in
    // panel coordinates.
    auto& toggles = panel.AddChild<ToggleGroup>("PanelToggles", Rect{0, 0, PANEL.Width, PANEL.Height});
    std::vector<KnobController::Panel> panels;
    const std::array<std::pair<EStarlogPanelType, Widget*>, 4> kinds{
        {{EStarlogPanelType::REPORT, &reportPanel},
         {EStarlogPanelType::GOALS, &goalsPanel},
         {EStarlogPanelType::CREW, &crewPanel},
         {EStarlogPanelType::STATS, &statsPanel}}};
    for (size_t index = 0; index < kinds.size(); ++index) {
        // The tabs start at 520, 670, 820 and 970. The last one ends at 1110, which leaves 30
        // before the knob at 1140.
        auto& toggle = toggles.AddChild<Toggle>(std::string(TOGGLE_NAMES[index]),
                                                Rect{520 + 150 * static_cast<float>(index), 100, 140, 60});
        toggle.Color = BUTTON_COLOUR;
        if (kinds[index].first == EStarlogPanelType::GOALS) {
            // Under the label, so the pulse never hides the tab's name.
            _glowImages.GoalsHighlight = &toggle.AddChild<Image>("GoalsGlow", Rect{0, 0, 140, 60});
            _glowImages.GoalsHighlight->Color = GOALS_GLOW_COLOUR;
            _glowImages.GoalsHighlight->BlocksPointer = false;
            _glowImages.GoalsMark = &toggle.AddChild<Image>("GoalsGlowMark", Rect{116, 6, 18, 18});
            _glowImages.GoalsMark->Color = GOALS_GLOW_COLOUR;
            _glowImages.GoalsMark->BlocksPointer = false;
        }
        AddLabel(toggle, "Text", {0, 0, 140, 60},
                 Localization::Instance().TranslationOrTerm(TOGGLE_TERMS[index]), Sized(HEADING, 30));
        auto& mark = toggle.AddChild<Image>("On", Rect{0, 54, 140, 6});
        mark.Color = TOGGLE_ON_COLOUR;
        // The strip along the bottom edge, from 54 to 60, serves as the toggle's checkmark and so
        // marks the selected tab.
        toggle.Checkmark = Weak<Widget>(&mark);
        auto& glow = toggle.AddChild<Image>("Glow", Rect{0, 0, 140, 4});
        glow.Color = WHITE;
        glow.BlocksPointer = false;
        // Both lists grow together, so a toggle and its glow share an index.
        _glowImages.Toggles.push_back(&toggle);
        _glowImages.ToggleGlows.push_back(&glow);
        toggle.SetGroup(&toggles);
        // The report tab starts selected. This is set without notifying, as the knob controller
        // that takes over the toggles is created after the loop.
        toggle.SetIsOnWithoutNotify(index == 0);
        panels.push_back({kinds[index].first, kinds[index].second, &toggle});
    }
    auto& knob = panel.AddChild<Button>("Knob", Rect{1140, 96, 68, 68});
    knob.Color = BUTTON_COLOUR;
    _knobButton = &knob;
    _knobDial = &knob.AddChild<Image>("Dial", Rect{4, 4, 60, 60});
    _knobDial->Sprite = ContentManager::GetSprite(KNOB_SPRITE);
    _knobDial->Color = TOGGLE_ON_COLOUR;
    // Taps go to the knob itself.
    _knobDial->BlocksPointer = false;
    // The panel list is moved into the controller and must not be used afterwards. Knob presses
    // reach the controller through the view, like the day buttons.
    _knobController =
        std::make_unique<KnobController>(std::move(panels), *_dayInfoController, *_contentSlider, _knobDial);
    knob.OnClick.AddListener([view = Weak<StarlogView>(this)] {
        if (auto* found = view.Get()) found->Knob().OnStarlogKnobPressed();
    });
    // The day label was created empty and gets its first text here. The goals and stats panels get
    // their first update in CustomAwake.
    _dayInfoController->SetDayTextToCurrentDay();
    _crewPanelController->UpdateCrewPanel();
}

void StarlogView::OnCloseWindowButton() {
    if (_links.Data) _links.Data->SetStarlogOpened(true);
    Hide(true);
    FinishWindowClose();
}

void StarlogView::FinishWindowClose() {
    // An unset delegate counts as a run that goes on. When the run ends, the scene load is
    // requested first and the pause button is then hidden, if it still exists.
    if (_links.IsRunEnding && _links.IsRunEnding()) {
        if (_links.LoadEndGameScene) _links.LoadEndGameScene();
        if (auto* pause = _links.PauseButton.Get()) pause->Visible = false;
    }
    // This is the same position PrepareStarlogView sets, so the next opening does not start where
    // the reader stopped scrolling.
    _contentSlider->SetVerticalPosition(1);
}

void StarlogView::PrepareStarlogView() {
    if (_links.Data) _links.Data->SetStarlogOpened(false);
    // Clearing has to come before CreateStarlogPage below, or the day's content would be added to
    // its existing page a second time. Pages of earlier days are rebuilt when DisplayPage asks for
    // them.
    _reportPanelController->ClearContents();
    _contentSlider->SetVerticalPosition(1);
    const auto* scheduler = SchedulerManager::Instance();
    auto* events = QuelvarEventManager::Instance();
    // The early return leaves the journal empty: there is nothing to bring back when the day has a
    // single survival event or the current one is its last.
    if (!scheduler || !events || !scheduler->DoesCurrentDayHasMultipleSurvivalEvents() ||
        scheduler->IsCurrentSurvivalEventLast())
        return;
    // Tonight's reports then stand alone on the page; the back button brings the day's earlier ones.
    const auto day = _dayInfoController->CurrentDay();
    events->CreateStarlogPage(day, false);
    // The widgets stay on the page but invisible, and that is what
    // ShouldShowPreviousPhaseOnBackDayButton looks for. If no page was created, this does nothing.
    _reportPanelController->HideAllCurrentReportsForDay(day);
}

void StarlogView::UpdateStatsAndGoalsLaye() {
    _statsPanelController->UpdateStatsDisplay();
    _goalsPanelController->UpdateGoalsPanel();
    _crewPanelController->UpdateCrewPanel();
}

void StarlogView::OnDayStarted() {
    if (_links.IsRunEnding && _links.IsRunEnding()) {
        SetCatchingRaycasts(false);
        return;
    }
    Object().SetActive(true);
    // The step returns at once, and the window opens 0.05 seconds later from the routine.
    StartRoutine(ShowStarlog(WAIT_TIME_BEFORE_OPEN_ON_NEW_DAY));
}

// The delay is taken by value, so the routine owns its copy while it is suspended.
Routine StarlogView::ShowStarlog(double delay) {
    co_await WaitForSeconds(delay);
    Show();
}

void StarlogView::CustomAwake() {
    // The goal manager and the mission come with the scene, after the window.
    _goalsPanelController->UpdateGoalsPanel();
    _statsPanelController->UpdateStatsDisplay();
    if (auto* events = QuelvarEventManager::Instance())
        events->AttachReportPanel(*_reportPanelController, LifetimeToken());
    RegisterSteps(true);
}

void StarlogView::CustomTeardown() {
    WindowView::CustomTeardown();
    RegisterSteps(false);
}

// One pair of tables serves both adding and removing, so a step added here is also removed at
// teardown. The delegates are rebuilt on each call, and removal therefore depends on matching them
// by object and method.
void StarlogView::RegisterSteps(bool add) {
    auto* pipeline = _links.EndOfDay;
    // Without a pipeline no step is registered, so the journal neither resets at night nor opens
    // by itself.
    if (!pipeline) return;
    const std::array<std::tuple<OnEndOfDay, std::string_view, int32_t>, 4> steps{{
        {OnEndOfDay::Bind<&StarlogView::PrepareStarlogView>(*this),
         EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER, PREPARE_STARLOG_VIEW_PRIORITY},
        {OnEndOfDay::Bind<&StarlogView::UpdateDayCounter>(*this),
         EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER, UPDATE_DAY_COUNTER_PRIORITY},
        {OnEndOfDay::Bind<&StarlogView::SetNewDayTexts>(*this), EndOfDayListenerList::PREPARE_SYSTEM_LAYER,
         SET_NEW_DAY_TEXTS_PRIORITY},
        {OnEndOfDay::Bind<&StarlogView::ResetStarlogPanelToReport>(*this), EndOfDayListenerList::RESET_LAYER,
         KnobController::RESET_LISTENER_LIST_PRIORITY},
    }};
    // Both steps share one layer and differ in order: 0 for opening the journal, 10 for the panel
    // update. Showing the window updates the panels as well, through OnShow.
    const std::array<std::pair<OnDayStartedCallback, int32_t>, 2> dayStarted{{
        {OnDayStartedCallback::Bind<&StarlogView::OnDayStarted>(*this), ON_DAY_STARTED_PRIORITY},
        {OnDayStartedCallback::Bind<&StarlogView::UpdateStatsAndGoalsLaye>(*this),
         UPDATE_STATS_AND_GOALS_PRIORITY},
    }};
    for (const auto& [step, layer, order] : steps) {
        if (add)
            pipeline->RegisterOnEndOfDay(step, layer, order, std::string(SYSTEM_NAME));
        else
            pipeline->UnregisterOnEndOfDay(step, layer);
    }
    for (const auto& [step, order] : dayStarted) {
        if (add)
            pipeline->RegisterOnDayStarted(step, EndOfDayListenerList::CHANGE_FINISHED, order);
        else
            pipeline->UnregisterOnDayStarted(step, EndOfDayListenerList::CHANGE_FINISHED);
    }
}

} // namespace quelvar
