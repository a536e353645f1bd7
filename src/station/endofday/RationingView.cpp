/*
 * Builds the rationing window of one crew member and keeps its need bars, item counts and toggles
 * in step with the rationing state. The constructor creates the widgets, CustomAwake attaches
 * controllers to them and CustomStart subscribes to the callbacks; the order matters, because
 * CustomAwake walks the vectors that BuildWidgets filled. A changed toggle goes through RationItem
 * or RationToAll to the RationingManager, after which ShowToggles reads all toggles back from it.
 * The view keeps no ration state of its own, so what it shows is as fresh as its last refresh.
 */
#include "station/endofday/RationingView.h"

#include "core/flow/ScreenWidgets.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "station/helpers/ValueIconController.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/rationing/RationingManager.h"

#include <array>
#include <charconv>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr std::string_view SYSTEM_NAME = "RationingView";
constexpr Rect PANEL{460, 90, 1000, 900};
constexpr Color PANEL_COLOUR{45, 60, 70, 255};
constexpr Color BUTTON_COLOUR{70, 90, 100, 255};
constexpr Color BAR_BACKGROUND{30, 35, 40, 255};
constexpr Color BAR_VALUE{90, 170, 230, 255};
constexpr Color TOGGLE_COLOUR{30, 40, 45, 255};
constexpr Color CHECK_COLOUR{90, 220, 110, 255};
constexpr Color WHITE{255, 255, 255, 255};
constexpr float NEED_TOP = 170;
constexpr float NEED_HEIGHT = 90;
constexpr float TOGGLE_SIZE = 70;

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;
using OnRationingChanged = RationingListenerList::OnRationingChanged;

constexpr TextStyle WHITE_TEXT{.Color = WHITE, .Vertical = VerticalAlignment::Middle};
// The check mark is inset by 12 on each side, so a toggle of 70 by 70 gets a mark of 46 by 46.
constexpr ToggleLook TOGGLE_LOOK{TOGGLE_COLOUR, CHECK_COLOUR, [](Rect toggle) {
                                     return Rect{12, 12, toggle.Width - 24, toggle.Height - 24};
                                 }};

// The fallback is used in three cases: the term is empty, which also skips the lookup, no
// translation is found, or the translation found is empty.
std::string Localized(const LocalizedString& term, const std::string& fallback) {
    const auto text = term.Term.empty() ? std::nullopt : Localization::Instance().GetTranslation(term.Term);
    return text && !text->empty() ? *text : fallback;
}

// Without a precision, to_chars writes the shortest digits that read back as the same float, so
// 2.5 gives "2.5" and 3 gives "3". Even the largest float needs only 39 digits in fixed form,
// which the 64 characters hold.
std::string Decimal(float value) {
    std::array<char, 64> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

// Adding and removing the source both go through this binding, so the two calls name the same
// object and method.
Localization::ParameterSource ParameterSourceOf(RationingView& view) {
    return Localization::ParameterSource::Bind<&RationingView::GetParameterValue>(view);
}

} // namespace

// The toggle is usable only if the item can be rationed at all and this kind of ration is
// possible. The state must be set without the action: otherwise a refresh would itself ration the
// item, and that action ends in another refresh.
void RationingViewRationToggleController::OnShow() {
    auto* view = _rationingView.Get();
    auto* toggle = Toggle();
    if (!view || !toggle) return;
    if (_rationToAll) {
        toggle->Interactable =
            view->CanRationItem(*_rationingItem) && view->CanBeRationedToAll(*_rationingItem);
        SetToggleWithoutInvokingValueChange(view->WasRationedToAll(*_rationingItem));
    } else {
        toggle->Interactable =
            view->CanRationItem(*_rationingItem) && view->CanBeRationedToCharacter(*_rationingItem);
        SetToggleWithoutInvokingValueChange(view->IsItemRationedForThisCharacter(*_rationingItem));
    }
}

// The new value is ignored. The view passes the request to the manager and then runs ShowToggles,
// which sets this toggle from the manager's answer, so a request that changed nothing makes it
// jump back.
void RationingViewRationToggleController::OnToggleValueChangedAction(bool) {
    auto* view = _rationingView.Get();
    if (!view) return;
    if (_rationToAll)
        view->RationToAll(*_rationingItem);
    else
        view->RationItem(*_rationingItem);
}

// The links are moved into the member first, because BuildWidgets reads the needs and ration items
// from _links.
RationingView::RationingView(RationingViewLinks links, Widget& layerRoot) : _links(std::move(links)) {
    BuildWidgets(layerRoot);
}

// Rows are made once, one per need and one per ration item, and later code pairs row and list
// entry by index. Changing either list's size or order after construction would break that
// pairing.
void RationingView::BuildWidgets(Widget& layerRoot) {
    auto& panel = layerRoot.AddChild<Image>("Panel", PANEL);
    panel.Color = PANEL_COLOUR;
    panel.Visible = false;
    SetPanel(&panel);
    _characterIconField = &panel.AddChild<Image>("Icon", Rect{40, 30, 110, 110});
    _characterIconField->Color = WHITE;
    _characterNameField = &AddLabel(panel, "Name", {170, 30, 600, 110}, "", Sized(WHITE_TEXT, 48));
    _characterNameField->Style.Bold = true;
    auto& close = panel.AddChild<Button>("Close", Rect{PANEL.Width - 90, 20, 70, 70});
    close.Color = BUTTON_COLOUR;
    AddLabel(close, "Text", {0, 0, 70, 70}, "X", Sized(WHITE_TEXT, 40)).Style.Horizontal =
        HorizontalAlignment::Center;
    // The handler holds a weak handle instead of a bare this, so a click that arrives after the
    // view is gone does nothing.
    close.OnClick.AddListener([view = Weak<RationingView>(this)] {
        if (auto* found = view.Get()) found->Hide(true);
    });

    // Row n starts at 170 + 90 * n, so the third is at 350; with a height of 80 that leaves a gap
    // of 10 between rows.
    for (size_t index = 0; index < _links.Needs.size(); ++index) {
        auto& row =
            panel.AddChild<Widget>("Need" + std::to_string(index),
                                   Rect{40, NEED_TOP + NEED_HEIGHT * static_cast<float>(index), 920, 80});
        NeedEntry entry;
        entry.Name = &AddLabel(row, "Name", {0, 0, 220, 80}, "", WHITE_TEXT);
        entry.Background = &row.AddChild<Image>("Bar", Rect{230, 20, 360, 40});
        entry.Background->Color = BAR_BACKGROUND;
        // The value image is a child of the background and starts at its full size. The entry's
        // Bar, which drives the two, stays unset until CustomAwake.
        entry.Value = &entry.Background->AddChild<Image>("Value", Rect{0, 0, 360, 40});
        entry.Value->Color = BAR_VALUE;
        entry.Status = &AddLabel(row, "Status", {620, 0, 300, 80}, "", WHITE_TEXT);
        _needEntries.push_back(entry);
    }
    // The items start 40 below the space for the needs: three needs give 170 + 270 + 40 = 480, and
    // the item rows follow at 480, 580 and so on.
    const float itemTop = NEED_TOP + NEED_HEIGHT * static_cast<float>(_links.Needs.size()) + 40;
    for (size_t index = 0; index < _links.RationItems.size(); ++index) {
        auto& row = panel.AddChild<Widget>("Item" + std::to_string(index),
                                           Rect{40, itemTop + 100 * static_cast<float>(index), 920, 90});
        const auto* item = _links.RationItems[index];
        AddLabel(row, "Name", {0, 0, 300, 90}, Localized(item->BaseStaticData().Name(), item->ItemId()),
                 WHITE_TEXT);
        _itemValueLabels.push_back(&AddLabel(row, "Count", {310, 0, 100, 90}, "", WHITE_TEXT));
        // The single toggle is pushed before the all toggle, so item n owns the widgets 2n and 2n
        // + 1. CustomAwake relies on this order.
        _toggleWidgets.push_back(&AddToggle(row, "Single", {420, 10, TOGGLE_SIZE, TOGGLE_SIZE}, TOGGLE_LOOK));
        AddLabel(row, "SingleText", {500, 0, 120, 90},
                 Localization::Instance().TranslationOrTerm("RATION_SINGLE"), Sized(WHITE_TEXT, 30));
        _toggleWidgets.push_back(&AddToggle(row, "All", {640, 10, TOGGLE_SIZE, TOGGLE_SIZE}, TOGGLE_LOOK));
        AddLabel(row, "AllText", {720, 0, 200, 90},
                 Localization::Instance().TranslationOrTerm("RATION_EVERYONE"), Sized(WHITE_TEXT, 30));
    }
}

// Gives each need bar and each toggle widget a controller on a child scene object of its own. The
// controllers are kept through weak handles, so later code checks each one before using it.
void RationingView::CustomAwake() {
    for (size_t index = 0; index < _needEntries.size(); ++index) {
        auto& entry = _needEntries[index];
        entry.Bar = &Object()
                         .CreateChild("Need" + std::to_string(index))
                         .AddComponent<ValueIconController>(entry.Background, entry.Value);
    }
    for (size_t index = 0; index < _toggleWidgets.size(); ++index) {
        auto& object = Object().CreateChild("Toggle" + std::to_string(index));
        // Halving the index finds the item and an odd index marks the all toggle: widget 5 is the
        // all toggle of item 2, widget 4 its single one.
        auto& toggle = object.AddComponent<RationingViewRationToggleController>(
            *this, *_links.RationItems[index / 2], index % 2 == 1);
        toggle.SetToggle(_toggleWidgets[index]);
        _rationToggles.emplace_back(&toggle);
    }
}

// Both listener lists are optional; without one, the window misses that trigger but still
// refreshes when it is shown. CustomTeardown has to undo each registration made here.
void RationingView::CustomStart() {
    if (_links.EndOfDay)
        _links.EndOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&RationingView::ResetToggles>(*this),
                                            EndOfDayListenerList::RESET_LAYER, RESET_LISTENER_LIST_PRIORITY,
                                            std::string(SYSTEM_NAME), true);
    if (_links.RationingListeners)
        _links.RationingListeners->Register(
            OnRationingChanged::Bind<&RationingView::RefreshRationItemCounts>(*this));
}

// The parameter source is removed here as well as in OnHide, so that a window torn down while open
// leaves no binding to itself behind. The callbacks are unregistered with the same methods, and
// ResetToggles with the same layer, as in CustomStart.
void RationingView::CustomTeardown() {
    WindowView::CustomTeardown();
    Localization::Instance().RemoveParameterSource(ParameterSourceOf(*this));
    if (_links.EndOfDay)
        _links.EndOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&RationingView::ResetToggles>(*this),
                                              EndOfDayListenerList::RESET_LAYER);
    if (_links.RationingListeners)
        _links.RationingListeners->Unregister(
            OnRationingChanged::Bind<&RationingView::RefreshRationItemCounts>(*this));
}

// Looked up on each call and not cached, so the view follows whichever manager exists at that
// moment. The result can be null, and the query methods then answer false.
RationingManager* RationingView::Manager() const {
    const auto* dayCycle = EndOfDayManager::Instance();
    return dayCycle ? dayCycle->GetRationingManager() : nullptr;
}

// The index must lie in the crew list: with four characters, 0 to 3 give a member and -1 or 4 give
// null. The check for negatives has to come before the cast to size_t, which would turn -1 into a
// huge index.
Character* RationingView::GetCharacter() const {
    const auto* crew = _links.Crew;
    if (!crew || _links.CharacterIndex < 0 || _links.CharacterIndex >= crew->GetCharacterCount())
        return nullptr;
    return crew->CharactersInGame()[static_cast<size_t>(_links.CharacterIndex)];
}

void RationingView::OnShow() {
    // Added before the texts are looked up, so that the translations SetCharacterInfo fetches can
    // already use the member's sex.
    Localization::Instance().AddParameterSource(ParameterSourceOf(*this));
    RefreshRationItemCounts();
    ShowToggles();
    SetCharacterInfo();
}

void RationingView::OnHide() {
    Localization::Instance().RemoveParameterSource(ParameterSourceOf(*this));
}

// For "TTCHARACTER_SEX|she/he" the options after the bar are "she/he": a female member gets "she",
// any other "he". Without a slash a female member gets the whole text and others get nothing. A
// missing member, bar or parameter name also gives nothing, which leaves the parameter unanswered
// by this source.
std::optional<std::string> RationingView::GetParameterValue(std::string_view parameter) const {
    const auto* member = GetCharacter();
    const auto bar = parameter.find('|');
    if (!member || parameter.find(CHARACTER_SEX_PARAMETER) == std::string_view::npos ||
        bar == std::string_view::npos)
        return std::nullopt;
    const auto options = parameter.substr(bar + 1);
    const auto slash = options.find('/');
    if (member->StaticData().Female()) return std::string(options.substr(0, slash));
    if (slash == std::string_view::npos) return std::nullopt;
    // Takes the text between the first and second slash. With no second slash the computed length
    // is huge, and substr cuts it at the end of the text.
    return std::string(options.substr(slash + 1, options.find('/', slash + 1) - slash - 1));
}

// A consumable shows what is left after planned use: an amount of 5 with 1.5 planned reads "3.5".
// Other items have no amount here and read "1" while available for rationing, else "0", also when
// there is no manager.
void RationingView::RefreshRationItemCounts() {
    const auto* rationing = Manager();
    for (size_t index = 0; index < _itemValueLabels.size(); ++index) {
        const auto* item = _links.RationItems[index];
        if (const auto* consumable = dynamic_cast<const ConsumableRemedium*>(item)) {
            _itemValueLabels[index]->Text =
                Decimal(consumable->RuntimeData().Amount() - consumable->RuntimeData().PlannedConsumption());
        } else {
            _itemValueLabels[index]->Text =
                rationing && rationing->IsItemAvailableForRationing(item) ? "1" : "0";
        }
    }
}

void RationingView::ShowToggles() {
    for (const auto& toggle : _rationToggles)
        if (auto* controller = toggle.Get()) controller->OnShow();
}

// Without a member the method returns early and leaves the previous texts in place.
void RationingView::SetCharacterInfo() {
    const auto* member = GetCharacter();
    if (!member) return;
    _characterNameField->Text = member->FullName();
    _characterIconField->Sprite = member->StaticData().Icons().JournalIcon();
    for (size_t index = 0; index < _needEntries.size(); ++index) {
        auto& entry = _needEntries[index];
        const auto* need = _links.Needs[index];
        // Cleared first, so a need that this member lacks does not keep the texts of an earlier
        // refresh.
        entry.Name->Text.clear();
        entry.Status->Text.clear();
        const auto* parameters = member->RuntimeData().GetNeedById(need->Id());
        // Set before the check below, so the bar of a missing need falls to 0 instead of keeping
        // its old length.
        if (auto* bar = entry.Bar.Get()) bar->SetValue(GetNeedValueForCharacter(*need));
        if (!parameters) continue;
        entry.Name->Text = Localized(need->NameTerm(), need->Name());
        const auto* status = parameters->GetCurrentCharacterStatusForNeedStatus();
        // With no current status, the default text serves both as the term to look up and as the
        // fallback.
        entry.Status->Text =
            status ? Localized(status->NameTerm(), status->Name())
                   : Localized(LocalizedString{_links.NeedStatusDefaultText}, _links.NeedStatusDefaultText);
        // A status can be flagged both ways. Both flags give the warning colour, one flag gives
        // its own colour, and neither flag or no status gives the neutral one.
        const bool positive = status && status->IsPositive();
        const bool negative = status && status->IsNegative();
        entry.Status->Style.Color = positive && !negative  ? _links.PositiveStatusColor
                                    : positive && negative ? _links.WarningStatusColor
                                    : negative             ? _links.NegativeStatusColor
                                                           : _links.NeutralStatusColor;
    }
}

// Only the displayed state is cleared. Running the actions here would send new ration requests to
// the manager in the middle of the night step.
void RationingView::ResetToggles() {
    for (const auto& toggle : _rationToggles)
        if (auto* controller = toggle.Get()) controller->SetToggleWithoutInvokingValueChange(false);
}

// All toggles are refreshed, not just the one used, because giving out an item can change its
// availability and whether everyone now has it.
void RationingView::RationItem(IItem& item) {
    if (auto* rationing = Manager()) rationing->CharacterRationed(_links.CharacterIndex, item);
    ShowToggles();
}

// Works as a switch decided by the manager's state. If three of four eligible members have the
// item, it is rationed to all; if all four have it, it is taken back from all. If it is neither
// complete nor available, nothing changes.
void RationingView::RationToAll(IItem& item) {
    if (auto* rationing = Manager()) {
        if (rationing->AreAllEligibleCharactersRationed(item))
            rationing->UnrationAllCharacters(item);
        else if (rationing->IsItemAvailableForRationing(&item))
            rationing->RationAllCharacters(item);
    }
    ShowToggles();
}

// The second condition keeps the toggle usable once the last item went to this member; with
// availability alone, that ration could not be taken back.
bool RationingView::CanRationItem(const IItem& item) const {
    const auto* rationing = Manager();
    return rationing &&
           (rationing->IsItemAvailableForRationing(&item) || IsItemRationedForThisCharacter(item));
}

bool RationingView::CanBeRationedToCharacter(const IItem& item) const {
    const auto* rationing = Manager();
    return rationing && rationing->CanItemBeRationedToCharacter(item, _links.CharacterIndex);
}

bool RationingView::CanBeRationedToAll(const IItem& item) const {
    const auto* rationing = Manager();
    return rationing && rationing->IsThereEnoughRations(item);
}

// Compares the eligible members with those among them who have the item. With nobody eligible both
// counts are 0 and the answer is true.
bool RationingView::WasRationedToAll(const IItem& item) const {
    const auto* rationing = Manager();
    return rationing && rationing->GetEligibleCharacterCountForRation(item) ==
                            rationing->GetEligibleCharacterRationedCount(item);
}

bool RationingView::IsItemRationedForThisCharacter(const IItem& item) const {
    const auto* rationing = Manager();
    const auto* member = GetCharacter();
    return rationing && member && rationing->IsItemRationedForCharacter(item, *member);
}

// The warning is logged only when a member exists but lacks the need; an empty crew slot gives 0
// silently.
float RationingView::GetNeedValueForCharacter(const CharacterNeed& need) const {
    const auto* member = GetCharacter();
    const auto* parameters = member ? member->RuntimeData().GetNeedById(need.Id()) : nullptr;
    if (parameters) return parameters->Value();
    if (member) Log::Warning("Need {0} not defined for character {1}!", need.Id(), member->ID());
    return 0;
}

} // namespace quelvar
