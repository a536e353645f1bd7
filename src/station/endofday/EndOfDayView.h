#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "station/helpers/ToggleController.h"
#include "station/windows/WindowView.h"

#include <vector>

namespace quelvar {

namespace platform {
class Button;
class Image;
class Label;
class Toggle;
class Widget;
} // namespace platform

class Character;
class CharacterList;
class EndOfDayView;
class EventView;
class IItem;
class RationingListenerList;
class RationingManager;
class SurvivalData;

class OnUIClickedSoundPlayer;

struct EndOfDayViewLinks {
    SurvivalData* Data = nullptr;
    // The event window, whose cards give the day's chosen card.
    platform::Weak<EventView> Event;
    CharacterList* Crew = nullptr;
    RationingListenerList* RationingListeners = nullptr;
    // The items each crew row can ration, one toggle each.
    std::vector<IItem*> RationItems;
    // Seconds of game time between the press of the end-day button and the end of the day.
    float EndOfDayButtonOffset = 2;
    // Played when the end-day button is pressed; optional.
    platform::Weak<OnUIClickedSoundPlayer> EndOfDayClickSound;
};

// One ration toggle of a crew row: it flips the member's ration of its item.
class EndOfDayViewRationToggleController : public ToggleController {
public:
    EndOfDayViewRationToggleController(EndOfDayView& view, int characterIndex, IItem& item);

    void RefreshDisplay();
    void RefreshInteractable();

protected:
    void OnToggleValueChangedAction(bool value) override;
    void OnEnable() override { RefreshDisplay(); }
    void CustomStart() override;
    void CustomTeardown() override;

private:
    Character* Member() const;

    platform::Weak<EndOfDayView> _endOfDayView;
    int _characterIndex;
    IItem* _rationingItem;
};

// The window that sums up the day and ends it: the chosen card, one rationing row per crew
// slot and the end-day button, covered by its glass while the day's event is unanswered.
class EndOfDayView : public WindowView {
public:
    static constexpr int ROW_COUNT = 4;

    EndOfDayView(EndOfDayViewLinks links, platform::Widget& layerRoot);

    void OnEndDayButtonPressed();
    void EndDayOffSet();
    void OnCloseWindowButtonPressed() { Hide(true); }
    // The scene's rationing manager, or none.
    RationingManager* GetRationingManager() const;
    CharacterList* Crew() const { return _links.Crew; }
    RationingListenerList* RationingListeners() const { return _links.RationingListeners; }

protected:
    void OnShow() override;
    void CustomAwake() override;

private:
    struct RationingBar {
        platform::Widget* Row = nullptr;
        platform::Image* CharacterIcon = nullptr;
        platform::Label* CharacterName = nullptr;
        platform::Widget* Rations = nullptr;
        std::vector<platform::Toggle*> ToggleWidgets;
        std::vector<platform::Weak<EndOfDayViewRationToggleController>> Toggles;
    };

    void BuildWidgets(platform::Widget& layerRoot);
    void RefreshRationingBar(int characterIndex);
    void SetButtonsInteractable(bool interactable);
    platform::Routine EndDayAfter(float seconds);

    EndOfDayViewLinks _links;
    platform::Widget* _choiceCardPaper = nullptr;
    platform::Image* _choiceImage = nullptr;
    platform::Button* _endDayButton = nullptr;
    platform::Button* _closeEndDayPanelButton = nullptr;
    platform::Widget* _endOfDayButtonGlass = nullptr;
    std::vector<RationingBar> _rationingBars;
    platform::Label* _notReadyText = nullptr;
    // One per ration item, heading its column.
    std::vector<platform::Image*> _columnIcons;
    bool _allowEndOfDayClick = false;
};

} // namespace quelvar
