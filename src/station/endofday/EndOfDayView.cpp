/*
 * Builds the end-of-day window and runs it from opening to the end of the day. The constructor
 * lays out the widgets, CustomAwake gives each ration toggle a controller, and OnShow refills
 * everything that depends on the current day. Toggles pass changes to the rationing manager and
 * redraw from its state, so the manager, not the widget, holds the truth. Pressing End day locks
 * the window, waits the configured offset, then ends the day and hides the panel. Ration items,
 * column icons and toggles are matched by index and must keep the same order.
 */
#include "station/endofday/EndOfDayView.h"

#include "core/sound/OnUIClickedSoundPlayer.h"
#include "platform/audio/AudioSystem.h"

#include "core/flow/GameManager.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/l10n/Localization.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "station/event/EventView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/IItem.h"
#include "survival/items/IItemStaticData.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/rationing/RationingManager.h"

#include <algorithm>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Rect PANEL{160, 60, 1600, 960};
constexpr Color PANEL_COLOUR{70, 55, 40, 255};
constexpr Color PAPER_COLOUR{235, 225, 200, 255};
constexpr Color BUTTON_COLOUR{110, 80, 50, 255};
constexpr Color END_DAY_COLOUR{170, 50, 40, 255};
// Opaque, so the button's own label does not show through under the reason.
constexpr Color GLASS_COLOUR{180, 220, 240, 255};
constexpr Color PADLOCK_COLOUR{30, 30, 40, 255};
constexpr Color TOGGLE_COLOUR{50, 40, 30, 255};
constexpr Color CHECK_COLOUR{90, 220, 110, 255};
constexpr Color WHITE{255, 255, 255, 255};
// Relative to the panel: it starts at 1240, 810 and leaves a margin of 40 to the right and bottom
// edges.
constexpr Rect END_DAY{PANEL.Width - 360, PANEL.Height - 150, 320, 110};
constexpr const char* NOT_READY_TERM = "TT_NOT_READY";
constexpr float ROW_TOP = 130;
// Item columns, each headed by its icon and name, right of the members' portraits and names.
constexpr float ROWS_LEFT = 320;
constexpr float COLUMNS_LEFT = 370;
// Comes to 870, the panel's 1600 less the left offsets and a right margin of 40.
constexpr float COLUMNS_WIDTH = PANEL.Width - ROWS_LEFT - COLUMNS_LEFT - 40;
constexpr float MAX_COLUMN_STEP = 220;
constexpr float HEADER_HEIGHT = 130;
constexpr float HEADER_ICON = 64;
// With the header, rows start at 260, so the fourth ends at 770, above the End day button at 810.
// A fifth would run into the button.
constexpr float ROW_HEIGHT = 130;
constexpr float TOGGLE_SIZE = 90;

constexpr TextStyle WHITE_TEXT{.Color = WHITE, .Vertical = VerticalAlignment::Middle};

// A shackle over a body, drawn from plain rectangles, so a blocked End day reads as locked.
void AddPadlock(Widget& parent, Rect area) {
    auto& lock = parent.AddChild<Widget>("Padlock", area);
    // For the 56 by 70 area used below, the bars are about 9 thick and the shackle is 31.5 high,
    // which leaves 38.5 for the body. The pieces are the top bar, the left and right bars, and the
    // body.
    const float bar = area.Width / 6;
    const float shackleHeight = area.Height * 0.45f;
    for (const Rect& part : {Rect{bar, 0, area.Width - 2 * bar, bar}, Rect{bar, 0, bar, shackleHeight},
                             Rect{area.Width - 2 * bar, 0, bar, shackleHeight},
                             Rect{0, shackleHeight, area.Width, area.Height - shackleHeight}}) {
        auto& piece = lock.AddChild<Image>("Part", part);
        piece.Color = PADLOCK_COLOUR;
        // The glass under it takes the blocked press.
        piece.BlocksPointer = false;
    }
}

std::string ItemName(const IItem& item) {
    const auto& term = item.BaseStaticData().Name().Term;
    const auto name = term.empty() ? std::nullopt : Localization::Instance().GetTranslation(term);
    // An item without a term, without a translation or with an empty one shows its id, so a column
    // is not left unnamed for want of a translation.
    return name && !name->empty() ? *name : item.ItemId();
}

} // namespace

EndOfDayViewRationToggleController::EndOfDayViewRationToggleController(EndOfDayView& view, int characterIndex,
                                                                       IItem& item)
    : _endOfDayView(&view), _characterIndex(characterIndex), _rationingItem(&item) {}

Character* EndOfDayViewRationToggleController::Member() const {
    const auto* view = _endOfDayView.Get();
    const auto* crew = view ? view->Crew() : nullptr;
    // The window has a fixed number of rows, so an index can lie past the end of a smaller crew;
    // such a row has no member.
    if (!crew || _characterIndex < 0 || _characterIndex >= crew->GetCharacterCount()) return nullptr;
    return crew->CharactersInGame()[static_cast<size_t>(_characterIndex)];
}

void EndOfDayViewRationToggleController::RefreshInteractable() {
    auto* toggle = Toggle();
    const auto* view = _endOfDayView.Get();
    const auto* rationing = view ? view->GetRationingManager() : nullptr;
    const auto* member = Member();
    if (!toggle) return;
    if (!rationing || !member) {
        toggle->Interactable = false;
        return;
    }
    // A ration already given keeps its toggle usable even when the item is no longer available, so
    // it can be taken back. The last test applies in both cases: a member who cannot be given the
    // item has a disabled toggle either way.
    toggle->Interactable = (rationing->IsItemAvailableForRationing(_rationingItem) ||
                            rationing->IsItemRationedForCharacter(*_rationingItem, *member)) &&
                           rationing->CanItemBeRationedToCharacter(*_rationingItem, _characterIndex);
}

void EndOfDayViewRationToggleController::RefreshDisplay() {
    RefreshInteractable();
    const auto* view = _endOfDayView.Get();
    const auto* rationing = view ? view->GetRationingManager() : nullptr;
    const auto* member = Member();
    // The state comes from the manager each time; with no manager or no member the toggle shows as
    // off.
    SetToggleWithoutInvokingValueChange(rationing && member &&
                                        rationing->IsItemRationedForCharacter(*_rationingItem, *member));
}

void EndOfDayViewRationToggleController::OnToggleValueChangedAction(bool) {
    // Any change flips the ration, so refreshes set the toggle without running this.
    auto* view = _endOfDayView.Get();
    // The new value is not passed on: the manager gets only the member's index and the item, and
    // works out the flip itself. This is why a toggle that has drifted from the manager's state
    // would do the opposite of what it shows.
    if (auto* rationing = view ? view->GetRationingManager() : nullptr)
        rationing->CharacterRationed(_characterIndex, *_rationingItem);
    RefreshInteractable();
}

void EndOfDayViewRationToggleController::CustomStart() {
    auto* view = _endOfDayView.Get();
    // Listening to the shared list lets this toggle follow rations changed elsewhere, such as when
    // another row takes the item.
    if (auto* listeners = view ? view->RationingListeners() : nullptr)
        listeners->Register(RationingListenerList::OnRationingChanged::Bind<
                            &EndOfDayViewRationToggleController::RefreshDisplay>(*this));
}

void EndOfDayViewRationToggleController::CustomTeardown() {
    auto* view = _endOfDayView.Get();
    // Must bind the same method and object as CustomStart, or the registration would stay behind
    // after the controller is gone.
    if (auto* listeners = view ? view->RationingListeners() : nullptr)
        listeners->Unregister(RationingListenerList::OnRationingChanged::Bind<
                              &EndOfDayViewRationToggleController::RefreshDisplay>(*this));
}

EndOfDayView::EndOfDayView(EndOfDayViewLinks links, Widget& layerRoot) : _links(std::move(links)) {
    // Only widgets are made here; the toggle controllers need child objects of this component's
    // object and wait for CustomAwake.
    BuildWidgets(layerRoot);
}

void EndOfDayView::BuildWidgets(Widget& layerRoot) {
    auto& panel = layerRoot.AddChild<Image>("Panel", PANEL);
    panel.Color = PANEL_COLOUR;
    panel.Visible = false;
    SetPanel(&panel);
    AddLabel(panel, "Title", {40, 30, 800, 80},
             Localization::Instance().TranslationOrTerm("END_OF_DAY_TITLE"), Sized(WHITE_TEXT, 56))
        .Style.Bold = true;
    _closeEndDayPanelButton =
        &AddButton(panel, "Close", {PANEL.Width - 90, 20, 70, 70}, BUTTON_COLOUR, "X", Sized(WHITE_TEXT, 40));
    // The listener holds a weak reference because the button belongs to the layer's widget tree
    // and may outlast this view.
    _closeEndDayPanelButton->OnClick.AddListener([view = Weak<EndOfDayView>(this)] {
        if (auto* found = view.Get()) found->OnCloseWindowButtonPressed();
    });

    auto& paper = panel.AddChild<Image>("ChoicePaper", Rect{40, ROW_TOP, 240, 280});
    paper.Color = PAPER_COLOUR;
    _choiceCardPaper = &paper;
    _choiceImage = &paper.AddChild<Image>("ChoiceImage", Rect{30, 40, 180, 180});
    _choiceImage->Color = WHITE;

    // The inner maximum avoids a division by zero when there are no items. Four items get 870 / 4
    // = 217.5 each; three would get 290 and are held to 220, so the columns stay together on the
    // left.
    const float step = std::min(
        MAX_COLUMN_STEP, COLUMNS_WIDTH / static_cast<float>(std::max<size_t>(1, _links.RationItems.size())));
    auto& columns = panel.AddChild<Widget>(
        "Columns", Rect{ROWS_LEFT + COLUMNS_LEFT, ROW_TOP, COLUMNS_WIDTH, HEADER_HEIGHT});
    // Items are dereferenced here and again in CustomAwake and OnShow, so the list must hold no
    // null entries.
    for (size_t item = 0; item < _links.RationItems.size(); ++item) {
        auto& column = columns.AddChild<Widget>(
            "Column" + std::to_string(item), Rect{static_cast<float>(item) * step, 0, step, HEADER_HEIGHT});
        auto& icon =
            column.AddChild<Image>("Icon", Rect{(step - HEADER_ICON) / 2, 0, HEADER_ICON, HEADER_ICON});
        icon.Color = WHITE;
        // Kept in item order, because OnShow pairs icons with items by index.
        _columnIcons.push_back(&icon);
        auto& name = AddLabel(column, "Name", {0, HEADER_ICON + 4, step, HEADER_HEIGHT - HEADER_ICON - 4},
                              ItemName(*_links.RationItems[item]), Sized(WHITE_TEXT, 24));
        name.Style.Horizontal = HorizontalAlignment::Center;
        name.Style.Vertical = VerticalAlignment::Top;
        name.Wrap = true;
    }

    // The row number doubles as the crew index, so bars must be added in this order.
    for (int index = 0; index < ROW_COUNT; ++index) {
        RationingBar bar;
        bar.Row = &panel.AddChild<Widget>(
            "Row" + std::to_string(index),
            Rect{ROWS_LEFT, ROW_TOP + HEADER_HEIGHT + ROW_HEIGHT * static_cast<float>(index),
                 PANEL.Width - ROWS_LEFT - 40, ROW_HEIGHT - 10});
        bar.CharacterIcon = &bar.Row->AddChild<Image>("Icon", Rect{0, 5, 110, 110});
        bar.CharacterIcon->Color = WHITE;
        bar.CharacterName =
            &AddLabel(*bar.Row, "Name", {125, 5, COLUMNS_LEFT - 135, 110}, "", Sized(WHITE_TEXT, 30));
        bar.CharacterName->Wrap = true;
        bar.Rations =
            &bar.Row->AddChild<Widget>("Rations", Rect{COLUMNS_LEFT, 0, COLUMNS_WIDTH, ROW_HEIGHT - 10});
        for (size_t item = 0; item < _links.RationItems.size(); ++item) {
            // Uses the same step as the headers, so toggles sit centred under their icons. With a
            // step of 217.5, the second toggle starts at 281.25 and its centre, 326.25, is also
            // the centre of the second icon.
            const Rect area{static_cast<float>(item) * step + (step - TOGGLE_SIZE) / 2, 15, TOGGLE_SIZE,
                            TOGGLE_SIZE};
            auto& toggle = bar.Rations->AddChild<Toggle>("Ration" + std::to_string(item), area);
            toggle.Color = TOGGLE_COLOUR;
            auto& check = toggle.AddChild<Image>("Check", Rect{15, 15, TOGGLE_SIZE - 30, TOGGLE_SIZE - 30});
            check.Color = CHECK_COLOUR;
            // Lets a tap on the check reach the toggle beneath it.
            check.BlocksPointer = false;
            toggle.Checkmark = &check;
            bar.ToggleWidgets.push_back(&toggle);
        }
        _rationingBars.push_back(std::move(bar));
    }

    _endDayButton =
        &AddButton(panel, "EndDay", END_DAY, END_DAY_COLOUR,
                   Localization::Instance().TranslationOrTerm("END_DAY_BUTTON"), Sized(WHITE_TEXT, 40));
    _endDayButton->OnClick.AddListener([view = Weak<EndOfDayView>(this)] {
        if (auto* found = view.Get()) found->OnEndDayButtonPressed();
    });
    // Over the button: while it shows, taps meant for the button stop on it.
    auto& glass = panel.AddChild<Image>("EndOfDayButtonGlass", END_DAY);
    glass.Color = GLASS_COLOUR;
    glass.Visible = false;
    _endOfDayButtonGlass = &glass;
    AddPadlock(glass, {24, 20, 56, 70});
    // Starts at 96, clear of the padlock, which ends at 80.
    _notReadyText =
        &AddLabel(glass, "NotReady", {96, 0, END_DAY.Width - 106, END_DAY.Height}, "", Sized(WHITE_TEXT, 26));
    _notReadyText->Style.Color = PADLOCK_COLOUR;
    _notReadyText->Wrap = true;
}

void EndOfDayView::CustomAwake() {
    // Each toggle's controller on an object of its own, under the window's.
    for (int index = 0; index < ROW_COUNT; ++index) {
        auto& bar = _rationingBars.at(static_cast<size_t>(index));
        for (size_t item = 0; item < bar.ToggleWidgets.size(); ++item) {
            auto& object =
                Object().CreateChild("Row" + std::to_string(index) + "Ration" + std::to_string(item));
            auto& controller = object.AddComponent<EndOfDayViewRationToggleController>(
                *this, index, *_links.RationItems[item]);
            // The controller needs its widget before the refresh below, which sets the toggle's
            // state and whether it can be used.
            controller.SetToggle(bar.ToggleWidgets[item]);
            bar.Toggles.emplace_back(&controller);
        }
        // Runs after the row's controllers are stored, since the refresh reaches the toggles
        // through that list.
        RefreshRationingBar(index);
    }
}

RationingManager* EndOfDayView::GetRationingManager() const {
    const auto* dayCycle = EndOfDayManager::Instance();
    return dayCycle ? dayCycle->GetRationingManager() : nullptr;
}

void EndOfDayView::OnShow() {
    const bool resolved = _links.Data && _links.Data->DailyEventResolved;
    auto* event = _links.Event.Get();
    // The card is read only once the event is resolved; until then the paper stays hidden and the
    // glass covers the button.
    const auto* chosen = resolved && event ? event->Cards().GetPlayerChoice() : nullptr;
    _choiceCardPaper->Visible = chosen != nullptr;
    _choiceImage->Sprite = chosen ? chosen->GetCurrentImage() : std::nullopt;
    _endOfDayButtonGlass->Visible = !resolved;
    _notReadyText->Text = Localization::Instance().GetTranslation(NOT_READY_TERM).value_or("");
    // Pictures come with the bundles, after the window was built.
    for (size_t item = 0; item < _columnIcons.size(); ++item)
        _columnIcons[item]->Sprite = _links.RationItems[item]->BaseStaticData().IconJournal();
    // Done on each opening, since crew and rations may have changed while the window was closed.
    for (int index = 0; index < ROW_COUNT; ++index)
        RefreshRationingBar(index);
    // Undoes the lock set by the last End day press; without this the button would work only once.
    _allowEndOfDayClick = true;
    SetButtonsInteractable(true);
}

void EndOfDayView::RefreshRationingBar(int characterIndex) {
    auto& bar = _rationingBars.at(static_cast<size_t>(characterIndex));
    const auto* crew = _links.Crew;
    const auto* member = crew && characterIndex < crew->GetCharacterCount()
                             ? crew->CharactersInGame()[static_cast<size_t>(characterIndex)]
                             : nullptr;
    // With a crew of two, rows 2 and 3 are hidden and the rest of the refresh is skipped for them,
    // so they keep their old contents out of sight.
    bar.Row->Visible = member != nullptr;
    if (!member) return;
    bar.CharacterIcon->Sprite = member->StaticData().Icons().JournalIcon();
    bar.CharacterName->Text = member->FullName();
    for (const auto& toggle : bar.Toggles)
        if (auto* controller = toggle.Get()) controller->RefreshDisplay();
}

void EndOfDayView::OnEndDayButtonPressed() {
    // The flag lets one press through per opening, so a second call during the delay cannot start
    // another end of day.
    if (!_allowEndOfDayClick) return;
    _allowEndOfDayClick = false;
    SetButtonsInteractable(false);
    auto* gameManager = GameManager::Instance();
    // The day transition lifts the block once the new day has started.
    if (auto* catcher = gameManager ? gameManager->RaycastCatcher() : nullptr)
        catcher->SetClickawayBlocked(true);
    if (auto* sound = _links.EndOfDayClickSound.Get()) sound->PlaySound();
    // The day ends only after this delay, which gives the click sound time to be heard while input
    // stays blocked.
    StartRoutine(EndDayAfter(_links.EndOfDayButtonOffset));
}

Routine EndOfDayView::EndDayAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    // The buttons stay disabled through the wait; OnShow enables them again at the next opening.
    EndDayOffSet();
}

void EndOfDayView::EndDayOffSet() {
    // The day is ended before the window hides. Without a day manager the window still closes, but
    // no day passes.
    if (auto* dayCycle = EndOfDayManager::Instance()) dayCycle->EndOfDay();
    Hide(false);
}

void EndOfDayView::SetButtonsInteractable(bool interactable) {
    _endDayButton->Interactable = interactable;
    // The close handler does not look at _allowEndOfDayClick, so disabling this button is what
    // keeps it from closing the window during the delay.
    _closeEndDayPanelButton->Interactable = interactable;
}

} // namespace quelvar
