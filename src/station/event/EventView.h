#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Sprite.h"
#include "station/cards/ChoiceCardsController.h"
#include "station/windows/WindowView.h"
#include "survival/events/EventViews.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace quelvar {

namespace platform {
class Button;
class Image;
class ScrollView;
class SceneObject;
class Slider;
class Widget;
} // namespace platform

class CursorTapHereIndicator;
class EventContent;

struct EventViewLinks {
    ChoiceCardsLinks Cards;
    // The end-of-day button's lamps: red while the event waits for an answer, yellow after.
    platform::Weak<platform::SceneObject> RedLightEndOfDay;
    platform::Weak<platform::SceneObject> YellowLightOfEndDay;
    // The event computer's lamps: yellow while the event waits, green once answered.
    platform::Weak<platform::SceneObject> YellowLightEvent;
    platform::Weak<platform::SceneObject> GreenLightEvent;
    // The printed paper on the console, shown once a card was accepted.
    platform::Weak<platform::SceneObject> EventPaper;
    platform::Weak<CursorTapHereIndicator> CursorIndicator;
};

// The window in which the day's survival event is read and answered: the action graph's
// content stacked above the four choice cards. Closing it in any way accepts the picked card.
// It attaches to the scene's event manager when created.
class EventView : public WindowView, public IEventView {
public:
    EventView(EventViewLinks links, platform::Widget& layerRoot);

    ChoiceCardsController& Cards() { return _choiceCardsController; }
    const std::vector<platform::Weak<EventContent>>& CurrentContent() const { return _currentContent; }
    // The records' scroll view and its scrollbar, for the window's SetScrollRectPosition.
    platform::ScrollView& ContentScroll() const { return *_scrollSlider; }
    platform::Slider& ContentScrollbar() const { return *_scrollbar; }

    // IEventView: the widget of the record's kind; choice records only go to the day log.
    void AddContent(const EventContentData& content) override;
    void SetChoiceContent() override;
    void SetChoiceContent(Character* character,
                          const std::array<const CharacterAttribute*, 4>& attributes) override;
    void SetChoiceContent(bool useResource, const GameResource& resource1, const GameResource& resource2,
                          const GameResource& resource3) override;
    void SetChoiceContent(const std::array<IItem*, 4>& items, bool useCardAsNoChoice) override;
    void SetChoiceContent(const std::array<Character*, 4>& characters) override;
    void SetChoiceContent(const std::array<BaseActionCondition*, 4>& choices) override;
    void SetIgnoreCharacterLock(bool ignore) override;
    ChoiceCardController* GetPlayerChoice() override { return _yesterdayPlayerChoice; }
    // Night hooks: keep the accepted card for the report graphs, then empty the window.
    void SetPlayerChoice() override;
    void PrepareEventView() override;

    // The accept button, the close button and a tap beside the window.
    void HideWindow();
    void OnAcceptButtonPressed() { HideWindow(); }
    // Told each time the player's card is accepted (the day display opens its lever).
    void SetChoiceAcceptedListener(std::function<void()> listener) {
        _onChoiceAccepted = std::move(listener);
    }
    void OnCloseWindowButtonPressed() { HideWindow(); }

protected:
    void OnClickAway() override { HideWindow(); }
    void OnShow() override;
    void CustomAwake() override;

private:
    struct CardWidgets {
        platform::Button* Button = nullptr;
        platform::Image* Icon = nullptr;
        platform::Image* PickedMark = nullptr;
    };

    void BuildWidgets(platform::Widget& layerRoot);
    void OnCardTapped(int32_t position);
    // Shows the cards' state on their widgets.
    void RefreshCardWidgets();
    void ScrollToStart();

    EventViewLinks _links;
    std::optional<platform::Sprite> _yesIcon;
    std::optional<platform::Sprite> _noIcon;
    std::optional<platform::Sprite> _noChoiceIcon;
    ChoiceCardsController _choiceCardsController;
    platform::Widget* _contentHolder = nullptr;
    platform::ScrollView* _scrollSlider = nullptr;
    platform::Slider* _scrollbar = nullptr;
    platform::Image* _currentChoiceComputer = nullptr;
    platform::Button* _acceptButton = nullptr;
    std::array<CardWidgets, ChoiceCardsController::CARD_COUNT> _cardWidgets{};
    std::vector<platform::Weak<EventContent>> _currentContent;
    ChoiceCardController* _yesterdayPlayerChoice = nullptr;
    std::function<void()> _onChoiceAccepted;
};

} // namespace quelvar
