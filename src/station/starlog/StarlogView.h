#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/loop/Routine.h"
#include "station/starlog/CrewPanelController.h"
#include "station/starlog/DayInfoController.h"
#include "station/starlog/GoalsPanelController.h"
#include "station/starlog/KnobController.h"
#include "station/starlog/ReportPanelController.h"
#include "station/starlog/StatsPanelController.h"
#include "station/windows/WindowView.h"

#include <memory>

namespace quelvar {

namespace platform {
class Button;
class Image;
class ScrollView;
class Slider;
class Widget;
} // namespace platform

class CharacterList;
class EndOfDayListenerList;
class SurvivalData;

struct StarlogViewLinks {
    SurvivalData* Data = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    // The end-game data's should-end flag; none counts as not ending.
    platform::Delegate<bool()> IsRunEnding;
    CharacterList* Crew = nullptr;
    // Loads the end-of-game scene once the journal of the last day is closed; none loads nothing.
    platform::Delegate<void()> LoadEndGameScene;
    // The pause button, hidden when the end-of-game scene loads; optional.
    platform::Weak<platform::Widget> PauseButton;
    // The personal goal's progress and number of steps, set by its graph; none shows no pips.
    GlobalIntVariable* PersonalGoalProgress = nullptr;
    GlobalIntVariable* PersonalGoalSteps = nullptr;
    std::vector<GoalSpriteSetup> GoalSpriteSetups;
    // While it holds a term, that term titles the current day's page.
    GlobalStringVariable* CustomStarlogDayTitle = nullptr;
};

// The journal window. Reading it is what the first day waits for: closing it, by its button
// or a tap beside it, records that the journal was opened today. It opens by itself each
// morning.
class StarlogView : public WindowView {
public:
    static constexpr double WAIT_TIME_BEFORE_OPEN_ON_NEW_DAY = 0.05;
    static constexpr int32_t PREPARE_STARLOG_VIEW_PRIORITY = 3;
    static constexpr int32_t ON_DAY_STARTED_PRIORITY = 0;
    static constexpr int32_t UPDATE_DAY_COUNTER_PRIORITY = 21;
    static constexpr int32_t SET_NEW_DAY_TEXTS_PRIORITY = 4;
    static constexpr int32_t UPDATE_STATS_AND_GOALS_PRIORITY = 10;
    // The handle's share of the scrollbar.
    static constexpr float SCROLLBAR_HANDLE_SIZE = 0.15f;

    StarlogView(StarlogViewLinks links, platform::Widget& layerRoot);

    void OnCloseWindowButton();
    // Night step: the journal is unread again.
    void PrepareStarlogView();
    // Day-started step: opens the journal shortly after the morning starts; while the run ends
    // it lets the click-away catcher go instead.
    void OnDayStarted();
    void UpdateDayCounter() { _dayInfoController->UpdateDayCounter(); }
    void SetNewDayTexts() { _dayInfoController->SetDayTextToCurrentDay(); }
    void UpdateStatsAndGoalsLaye();

    ReportPanelController& ReportPanel() { return *_reportPanelController; }
    DayInfoController& DayInfo() { return *_dayInfoController; }
    KnobController& Knob() { return *_knobController; }
    CrewPanelController& CrewPanel() { return *_crewPanelController; }
    GoalsPanelController& GoalsPanel() { return *_goalsPanelController; }
    // The tabs' glow images, which the scene drives with glow controllers.
    struct GlowImages {
        std::vector<platform::Widget*> Toggles;
        std::vector<platform::Image*> ToggleGlows;
        platform::Image* GoalsHighlight = nullptr;
        platform::Image* GoalsMark = nullptr;
    };
    const GlowImages& TabGlowImages() const { return _glowImages; }
    const platform::Image& KnobDial() const { return *_knobDial; }
    platform::Button& KnobButton() { return *_knobButton; }
    // The pages' scroll view and its scrollbar, which the scene links with their helpers.
    platform::ScrollView& Pages() { return *_contentSlider; }
    platform::Slider& PagesScrollbar() { return *_scrollbar; }

protected:
    void OnClickAway() override { OnCloseWindowButton(); }
    // The crew joins and the goals start after the window is built, and the day-started layer
    // skips day 1: each showing brings the panels up to date.
    void OnShow() override { UpdateStatsAndGoalsLaye(); }
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    void RegisterSteps(bool add);
    void ResetStarlogPanelToReport() { _knobController->ResetStarlogPanelToReport(); }
    platform::Routine ShowStarlog(double delay);
    void FinishWindowClose();

    StarlogViewLinks _links;
    platform::ScrollView* _contentSlider = nullptr;
    platform::Slider* _scrollbar = nullptr;
    platform::Image* _knobDial = nullptr;
    platform::Button* _knobButton = nullptr;
    GlowImages _glowImages;
    std::unique_ptr<DayInfoController> _dayInfoController;
    std::unique_ptr<ReportPanelController> _reportPanelController;
    std::unique_ptr<CrewPanelController> _crewPanelController;
    std::unique_ptr<GoalsPanelController> _goalsPanelController;
    std::unique_ptr<StatsPanelController> _statsPanelController;
    std::unique_ptr<KnobController> _knobController;
};

} // namespace quelvar
