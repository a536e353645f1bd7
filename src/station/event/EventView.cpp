/*
 * Builds the survival event's window once, then keeps its widgets in step with the choice cards.
 * The pick and the card states live in the cards controller; each SetChoiceContent overload
 * changes them there and then calls RefreshCardWidgets, which copies them onto the widgets. Text,
 * pictures and amounts arrive through AddContent and stack in the scrolled column. HideWindow is
 * the common way out: it tries to accept the pick and switches the lamps. PrepareEventView clears
 * the window and turns the lamps back for the next event.
 */
#include "station/event/EventView.h"

#include "core/content/ContentManager.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "station/cursor/CursorTapHereIndicator.h"
#include "station/event/EventContent.h"
#include "survival/events/QuelvarEventManager.h"

#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Rect PANEL{360, 60, 1200, 960};
constexpr Color PANEL_COLOUR{30, 50, 90, 255};
constexpr Color CARD_COLOUR{70, 90, 130, 255};
constexpr Color PICKED_COLOUR{60, 220, 110, 255};
constexpr Color BUTTON_COLOUR{60, 70, 110, 255};
constexpr Color DISPLAY_COLOUR{20, 30, 40, 255};
constexpr Color WHITE{255, 255, 255, 255};
constexpr float SCROLLBAR_WIDTH = 28;
// Leaves room for the scrollbar: 1120 - 28 - 12 gives a width of 1080, so the bar starts at 1132
// and ends at 1160, 40 short of the panel's right edge.
constexpr Rect SCROLL{40, 100, 1120 - SCROLLBAR_WIDTH - 12, 440};
constexpr float CARD_TOP = 570;
constexpr Size CARD_SIZE{200, 240};
// Card width plus a gap of 25. The card at position 3 starts at 40 + 225 * 3 = 715 and ends at
// 915, clear of the display of the current choice at 960.
constexpr float CARD_STEP = 225;
constexpr float CONTENT_SPACING = 20;

// A link whose object is gone, or was never set, is passed over, so a scene without some of the
// lamps still works.
void SetActive(const Weak<SceneObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

constexpr TextStyle BUTTON_TEXT{.FontSize = 40, .Color = WHITE, .Bold = true};

} // namespace

// The controller is built from _links.Cards because links has been moved from by then. This relies
// on _links being declared before _choiceCardsController in the class.
EventView::EventView(EventViewLinks links, Widget& layerRoot)
    : _links(std::move(links)), _choiceCardsController(_links.Cards) {
    BuildWidgets(layerRoot);
}

// Runs once, from the constructor. The members keep plain pointers to widgets that belong to the
// panel's tree, and later methods use them without a null test, so each has to be set here.
void EventView::BuildWidgets(Widget& layerRoot) {
    auto& panel = layerRoot.AddChild<Image>("Panel", PANEL);
    panel.Color = PANEL_COLOUR;
    panel.Visible = false;
    SetPanel(&panel);
    // The click listeners hold the view weakly, so a click that comes after the view is gone does
    // nothing.
    AddButton(panel, "Close", {PANEL.Width - 90, 20, 70, 70}, BUTTON_COLOUR, "X", BUTTON_TEXT)
        .OnClick.AddListener([view = Weak<EventView>(this)] {
            if (auto* found = view.Get()) found->OnCloseWindowButtonPressed();
        });

    _scrollSlider = &panel.AddChild<ScrollView>("Scroll", SCROLL);
    // Starts with no height and grows with the widgets that AddContent puts in it.
    auto& holder = _scrollSlider->Content().AddChild<LayoutGroup>(
        "ContentHolder", Rect{0, 0, SCROLL.Width, 0}, LayoutAxis::Vertical);
    holder.Spacing = CONTENT_SPACING;
    holder.FitToContent = true;
    _contentHolder = &holder;
    // Shown by its SetScrollRectPosition while a long event needs scrolling.
    auto& scrollbar = panel.AddChild<Slider>(
        "ScrollSlider", Rect{SCROLL.X + SCROLL.Width + 12, SCROLL.Y, SCROLLBAR_WIDTH, SCROLL.Height});
    scrollbar.Color = CARD_COLOUR;
    scrollbar.Direction = SliderDirection::TopToBottom;
    scrollbar.Visible = false;
    auto& handle = scrollbar.AddChild<Image>("Handle", Rect{0, 0, SCROLLBAR_WIDTH, 80});
    handle.Color = BUTTON_COLOUR;
    scrollbar.Handle = &handle;
    _scrollbar = &scrollbar;

    for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position) {
        auto& widgets = _cardWidgets.at(static_cast<size_t>(position));
        const Rect area{40 + CARD_STEP * static_cast<float>(position), CARD_TOP, CARD_SIZE.Width,
                        CARD_SIZE.Height};
        widgets.Button = &panel.AddChild<Button>("Card" + std::to_string(position), area);
        widgets.Button->Color = CARD_COLOUR;
        // The position is captured by value, since the loop variable is gone by the time the card
        // is tapped.
        widgets.Button->OnClick.AddListener([view = Weak<EventView>(this), position] {
            if (auto* found = view.Get()) found->OnCardTapped(position);
        });
        widgets.Icon = &widgets.Button->AddChild<Image>("Icon", Rect{20, 20, 160, 160});
        widgets.Icon->Color = WHITE;
        // The card's pictures let the tap through to the card.
        widgets.Icon->BlocksPointer = false;
        widgets.PickedMark = &widgets.Button->AddChild<Image>("Picked", Rect{0, 200, CARD_SIZE.Width, 40});
        widgets.PickedMark->Color = PICKED_COLOUR;
        widgets.PickedMark->BlocksPointer = false;
    }
    auto& display = panel.AddChild<Image>("CurrentChoiceDisplay", Rect{960, CARD_TOP, 200, 200});
    display.Color = DISPLAY_COLOUR;
    _currentChoiceComputer = &display.AddChild<Image>("CurrentChoice", Rect{20, 20, 160, 160});
    _currentChoiceComputer->Color = WHITE;
    _acceptButton =
        &AddButton(panel, "Accept", {PANEL.Width - 300, PANEL.Height - 110, 260, 80}, BUTTON_COLOUR,
                   platform::Localization::Instance().TranslationOrTerm("EVENT_ACCEPT"), BUTTON_TEXT);
    _acceptButton->OnClick.AddListener([view = Weak<EventView>(this)] {
        if (auto* found = view.Get()) found->OnAcceptButtonPressed();
    });
    // Has to come last: it writes to the cards, the display and the accept button made above.
    RefreshCardWidgets();
}

// Widgets are named by their place, Content0, Content1 and so on. A record without a widget is not
// counted, and the numbers start again once PrepareEventView has emptied the list.
void EventView::AddContent(const EventContentData& content) {
    auto* widget = CreateContentWidget(*_contentHolder, "Content" + std::to_string(_currentContent.size()),
                                       SCROLL.Width, content.ContentType);
    if (!widget) return;
    // Kept before it is filled, so a record it refuses still leaves at night.
    _currentContent.emplace_back(widget);
    FillContentWidget(*widget, content);
}

// The two icons were loaded by CustomAwake and are empty optionals when it found no event manager.
void EventView::SetChoiceContent() {
    _choiceCardsController.SetYesNoCards(_yesIcon, _noIcon);
    RefreshCardWidgets();
}

void EventView::SetChoiceContent(Character* character,
                                 const std::array<const CharacterAttribute*, 4>& attributes) {
    _choiceCardsController.SetCharacterCards(character, attributes);
    RefreshCardWidgets();
}

void EventView::SetChoiceContent(bool useResource, const GameResource& resource1,
                                 const GameResource& resource2, const GameResource& resource3) {
    _choiceCardsController.SetResourceCards(useResource, &resource1, &resource2, &resource3, _noChoiceIcon);
    RefreshCardWidgets();
}

void EventView::SetChoiceContent(const std::array<IItem*, 4>& items, bool useCardAsNoChoice) {
    _choiceCardsController.SetItemCards(items, useCardAsNoChoice, _noChoiceIcon);
    RefreshCardWidgets();
}

void EventView::SetChoiceContent(const std::array<Character*, 4>& characters) {
    _choiceCardsController.SetCharacterCards(characters);
    RefreshCardWidgets();
}

void EventView::SetChoiceContent(const std::array<BaseActionCondition*, 4>& choices) {
    _choiceCardsController.SetSpriteCards(choices);
    RefreshCardWidgets();
}

// Does not redraw the cards; the widgets follow at the next refresh. The setting lasts until
// PrepareEventView puts it back to false.
void EventView::SetIgnoreCharacterLock(bool ignore) {
    _choiceCardsController.SetIgnoreCharacterLock(ignore);
}

// Keeps a pointer to the picked card, or null when there is none. The view's own GetPlayerChoice
// returns this kept card, while the controller's method of the same name returns the current pick,
// so this has to run before PrepareEventView resets the cards.
void EventView::SetPlayerChoice() {
    _yesterdayPlayerChoice = _choiceCardsController.GetPlayerChoice();
}

void EventView::PrepareEventView() {
    ScrollToStart();
    _choiceCardsController.ResetCardsController();
    _choiceCardsController.SetIgnoreCharacterLock(false);
    // Each widget is taken out through its own parent, and entries whose widget is already gone
    // are skipped. The list is cleared only after the loop.
    for (const auto& content : _currentContent)
        if (auto* widget = content.Get()) widget->Parent()->RemoveChild(*widget);
    _currentContent.clear();
    // The exact reverse of the lamp changes in HideWindow; a lamp added to one belongs in the
    // other too.
    SetActive(_links.YellowLightOfEndDay, false);
    SetActive(_links.RedLightEndOfDay, true);
    SetActive(_links.GreenLightEvent, false);
    SetActive(_links.YellowLightEvent, true);
    SetActive(_links.EventPaper, false);
    RefreshCardWidgets();
}

// The lamps, the paper and the listener follow only when the controller accepts, but the window
// closes either way.
void EventView::HideWindow() {
    if (auto* hints = _links.CursorIndicator.Get()) hints->CheckIfEventWasResolved();
    if (_choiceCardsController.AcceptChoice()) {
        SetActive(_links.YellowLightOfEndDay, true);
        SetActive(_links.RedLightEndOfDay, false);
        SetActive(_links.GreenLightEvent, true);
        SetActive(_links.YellowLightEvent, false);
        // Asked apart from AcceptChoice: an event accepted without a picked card changes the lamps
        // but shows no paper.
        if (_choiceCardsController.GetPlayerChoice()) SetActive(_links.EventPaper, true);
        // Calling an empty std::function throws, so a view without a listener needs this test.
        if (_onChoiceAccepted) _onChoiceAccepted();
    }
    // Closed also when the cards refused: the event stays unresolved.
    Hide(true);
    // The next opening then starts at the top of the text, even on the same day.
    ScrollToStart();
}

// Without an event manager the view stays unattached and its three icons stay empty, but the
// window itself is already built.
void EventView::CustomAwake() {
    auto* events = QuelvarEventManager::Instance();
    if (!events) return;
    events->AttachEventView(*this, LifetimeToken());
    _yesIcon = ContentManager::GetSprite(events->Icons().YesIcon);
    _noIcon = ContentManager::GetSprite(events->Icons().NoIcon);
    _noChoiceIcon = ContentManager::GetSprite(events->Icons().NoChoiceIcon);
}

// The controller goes first, because the widgets copy whatever state it holds at that moment.
void EventView::OnShow() {
    _choiceCardsController.RefreshCardsController();
    RefreshCardWidgets();
}

// The tapped card is only handed on as the current choice; the redraw then shows what the
// controller made of it, so the mark cannot differ from its pick.
void EventView::OnCardTapped(int32_t position) {
    _choiceCardsController.SetCurrentChoice(_choiceCardsController.Card(position));
    RefreshCardWidgets();
}

// Copies one way, from the controller to the widgets, and can be repeated at no harm. Call it
// after each change to the cards, as nothing else updates the marks or the accept button.
void EventView::RefreshCardWidgets() {
    const auto* picked = _choiceCardsController.GetPlayerChoice();
    for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position) {
        const auto& card = _choiceCardsController.Card(position);
        const auto& widgets = _cardWidgets.at(static_cast<size_t>(position));
        widgets.Button->Visible = card.Enabled();
        widgets.Button->Interactable = card.Interactable();
        // The picture dims with its card, else a card that cannot be picked looks like the others.
        widgets.Icon->Color = card.Interactable() ? WHITE : WHITE * Button::DISABLED_TINT;
        widgets.Icon->Sprite = card.GetCurrentImage();
        // Compares addresses, so two cards with the same picture are still told apart. With no
        // pick the pointer is null and no card is marked.
        widgets.PickedMark->Visible = &card == picked;
    }
    _currentChoiceComputer->Sprite = _choiceCardsController.CurrentChoiceImage();
    // Only the picture is hidden when there is no choice; the dark display behind it stays.
    _currentChoiceComputer->Visible = _currentChoiceComputer->Sprite.has_value();
    _acceptButton->Interactable = _choiceCardsController.AcceptInteractable();
}

void EventView::ScrollToStart() {
    // The start of the content is the top of the view.
    _scrollSlider->SetVerticalPosition(1);
}

} // namespace quelvar
