/*
 * Runs the workshop window. A repaired, active and idle workshop offers an action page and then a
 * list of entries; a busy or inactive one shows a status panel, and a damaged one the reactivation
 * panel. Picking an action writes it to the planned job, picking an entry sets the target and
 * reserves its cost, and confirming marks the job as planned. This state lives in the workshop's
 * runtime data and in the locks held by PlayerResources and the items. Reservations are released
 * while the job still names its old target, so release comes before replacement.
 */
#include "station/workshop/CraftingView.h"

#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "station/cursor/CursorTapHereIndicator.h"
#include "station/helpers/SetScrollRectPosition.h"
#include "station/workshop/CraftingSummary.h"
#include "survival/crafting/CraftingData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <algorithm>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

using A = EPlannedCraftingAction;
constexpr float ENTRY_SPACING = 10;

// Index into the per-action text lists: an action of value 1 gives 0. Callers rule out NONE first,
// as it has no text there.
size_t ActionSlot(A action) {
    return static_cast<size_t>(action) - 1;
}

// Unlocking the planned item on a change of target: the actions that locked it.
bool IsPlannedActionItemUnlockNecessary(A action) {
    // OnConfirmButtonClicked locks the item by this same test, so locking and unlocking stay
    // paired as long as both use it.
    return action == A::RECYCLE || action == A::REPAIR || action == A::UPGRADE;
}

void SetIconAlpha(Image* image, bool interactable) {
    if (image) image->Color.A = interactable ? 255 : 128;
}

} // namespace

CraftingRuntimeData& CraftingView::Data() const {
    return _links.State.Workshop->RuntimeData();
}

// A term without a translation is shown as it is, so a gap in the texts stays readable on screen.
std::string CraftingView::Text(const std::string& term) const {
    return Localization::Instance().GetTranslation(term).value_or(term);
}

EntryTerms CraftingView::EntryTexts() const {
    return {Text(_links.Texts.NoResources), Text(_links.Texts.Level), Text(_links.Texts.OnExpedition)};
}

// Call once per set of widgets: each call adds listeners, and a second one on the same toggles
// would make them react twice. The listeners hold this view's pointer, so they must not fire after
// it is gone.
void CraftingView::SetWidgets(Widgets widgets) {
    _widgets = std::move(widgets);
    for (auto& toggle : _widgets.Actions) {
        const A action = toggle.Action;
        if (auto* widget = toggle.Toggle.Get())
            widget->OnValueChanged.AddListener(
                [this, action](bool on) { SetPlannedCraftingAction(action, on); });
    }
    for (size_t i = 0; i < _widgets.Entries.size(); ++i) {
        if (auto* widget = _widgets.Entries[i].Toggle.Get())
            widget->OnValueChanged.AddListener([this, i](bool on) {
                // The entry is looked up by index when the toggle fires, not captured, so the
                // listener sees its current Item, System and InvokeOnValueChange.
                const auto& entry = _widgets.Entries[i];
                if (!entry.InvokeOnValueChange) return;
                if (entry.Item) {
                    // Switching an entry off passes null, which takes the same path as a new
                    // choice and so releases the old reservation.
                    SetItemForCraftingAction(on ? entry.Item : nullptr);
                } else {
                    SetSystemForCraftingAction(on ? entry.System : nullptr);
                }
            });
    }
    if (auto* button = _widgets.DecisionButton.Get())
        button->OnClick.AddListener([this] { OnDecisionButtonClicked(); });
    if (auto* button = _widgets.ConfirmButton.Get())
        button->OnClick.AddListener([this] { OnConfirmButtonClicked(); });
    if (auto* button = _widgets.BackButton.Get())
        button->OnClick.AddListener([this] { OnBackButtonClicked(); });
    if (auto* toggle = _widgets.ReActivateToggle.Get())
        toggle->OnValueChanged.AddListener([this](bool on) { SetExpeditionReactivated(on); });
    // The damaged panel's accept keeps the reactivation as chosen and closes the window.
    if (auto* button = _widgets.AcceptButton.Get()) button->OnClick.AddListener([this] { HideCrafting(); });
}

void CraftingView::OnShow() {
    const bool repaired = Data().IsRepaired;
    if (auto* panel = _widgets.RepairedPanel.Get()) panel->Visible = repaired;
    if (auto* panel = _widgets.DamagedPanel.Get()) panel->Visible = !repaired;
    if (repaired) {
        ShowRepaired();
    } else {
        ShowDamaged();
    }
}

// A selection that was not confirmed is dropped on closing, which gives its reserved resources
// back. A job with IsPlanned set keeps its reservation.
void CraftingView::HideCrafting() {
    Hide(true);
    const auto& data = Data();
    if (data.IsRepaired && data.IsActive && !data.IsPlanned) ResetPanel();
    if (auto* indicators = _links.Indicators.Get()) indicators->CloseIndicator(CRAFTING_INDICATOR_INDEX);
}

// Carries out the reactivation chosen on the damaged panel. Repair sets IsRepaired, so a second
// call does nothing.
void CraftingView::RepairCrafting() {
    const auto& data = Data();
    if (data.ShouldReactivate && !data.IsRepaired) Repair();
}

// Unlike HideCrafting, this drops a confirmed plan as well.
void CraftingView::ResetCraftingView() {
    const auto& data = Data();
    if (data.IsRepaired && data.IsActive) ResetPanel();
}

// An action already chosen leads straight to the list, so reopening the window returns to the
// planned job. With no action the decision page comes up, and an ongoing job or an inactive
// workshop gets the disabled panel.
void CraftingView::ShowRepaired() {
    ShowCounters();
    auto& data = Data();
    const auto setVisible = [](auto& weak, bool visible) {
        if (auto* widget = weak.Get()) widget->Visible = visible;
    };
    if (!data.IsOngoing && data.IsActive) {
        setVisible(_widgets.Title, true);
        setVisible(_widgets.DisabledPanel, false);
        ShowTitle();
        if (data.PlannedCraftingActionData.PlannedCraftingAction != A::NONE) {
            setVisible(_widgets.ActionPage, false);
            setVisible(_widgets.ListPage, true);
            ShowContentPage();
        } else {
            SetAllActionTogglesOff();
            if (auto* confirm = _widgets.ConfirmButton.Get()) confirm->Interactable = false;
            ShowDecisionPage();
            setVisible(_widgets.ActionPage, true);
            setVisible(_widgets.ListPage, false);
        }
    } else {
        setVisible(_widgets.Title, false);
        setVisible(_widgets.ActionPage, false);
        setVisible(_widgets.ListPage, false);
        setVisible(_widgets.DisabledPanel, true);
        ShowDisabledPanel();
        if (auto* confirm = _widgets.ConfirmButton.Get()) confirm->Interactable = false;
    }
    // Without a confirmed plan, or with a job in progress, the paper is put away at once, with no
    // slide to be seen as the window opens.
    if (data.IsOngoing || !data.IsPlanned) {
        if (auto* summary = _widgets.Summary.Get()) summary->SetVisible(false, true);
    }
}

void CraftingView::ShowTitle() {
    const A action = Data().PlannedCraftingActionData.PlannedCraftingAction;
    if (auto* title = _widgets.Title.Get())
        title->Text =
            Text(action == A::NONE ? _links.Texts.WhatToDo : _links.Texts.Modes.at(ActionSlot(action)));
    if (auto* back = _widgets.BackButton.Get()) back->Visible = action != A::NONE;
}

// The label shows how many entries can be paid for, but the toggle depends on how many are
// eligible. With 2 eligible and 0 affordable it reads 0 and can still be opened, so the list can
// tell why.
void CraftingView::ShowDecisionPage() {
    const auto& items = _links.Items ? _links.Items->Items : std::vector<IItem*>{};
    for (auto& toggle : _widgets.Actions) {
        const auto counts = CountForAction(_links.State, toggle.Action, items, _links.Systems);
        if (auto* label = toggle.Count.Get()) label->Text = std::to_string(counts.Affordable);
        toggle.CurrentVisibleItemsCount = counts.Eligible;
        auto* widget = toggle.Toggle.Get();
        if (!widget) continue;
        widget->Interactable = counts.Eligible > 0;
        SetIconAlpha(widget, widget->Interactable);
    }
}

void CraftingView::ShowContentPage() {
    const auto terms = EntryTexts();
    // Shown entries close up, in list order, from the first entry's place.
    float nextY = -1;
    // An entry without an Item must have a System, which is dereferenced unchecked.
    for (auto& entry : _widgets.Entries) {
        const auto look =
            entry.Item ? LookOfItemEntry(_links.State, *entry.Item, terms)
                       : LookOfSystemEntry(_links.State, *entry.System, entry.IgnoreSystemLevel, terms);
        auto* toggle = entry.Toggle.Get();
        if (!toggle) continue;
        toggle->Visible = look.Visible;
        // The negative value means no start place has been taken yet. The first toggle sets it
        // even when hidden, so the list begins at the top. With a start of 0, heights of 100 and
        // the second of three entries hidden, the others land at 0 and 110, and the holder becomes
        // 220 high.
        if (nextY < 0) nextY = toggle->Rect.Y;
        if (look.Visible) {
            toggle->Rect.Y = nextY;
            nextY += toggle->Rect.Height + ENTRY_SPACING;
        }
        toggle->Interactable = look.Interactable;
        if (auto* disabled = entry.Disabled.Get()) disabled->Visible = !look.Interactable;
        if (auto* text = entry.DisabledText.Get()) text->Text = look.DisabledReason;
        if (auto* label = entry.SystemLabel.Get()) label->Visible = look.ShowSystemLabel;
        SetIconAlpha(entry.Icon.Get(), look.Interactable);
        SetIconAlpha(toggle, look.Interactable);
    }
    if (auto* list = _widgets.ListPage.Get()) list->Interactable = true;
    if (auto* summary = _widgets.Summary.Get()) {
        // Reset has to come first: it clears _enabled, so the forced flip on the paper's next
        // update turns it visible for a target that is already chosen.
        summary->Reset();
        if (Data().PlannedCraftingActionData.NamesTarget()) summary->SetForceTransition();
    }
    if (auto* holder = _widgets.EntriesHolder.Get(); holder && nextY >= 0) holder->Rect.Height = nextY;
    if (auto* position = _widgets.ScrollPosition.Get()) {
        position->SetScrollRectPos(0, 0);
        position->RefreshScrollBarVisibility();
    }
    OnListShown.Invoke(Data().PlannedCraftingActionData.PlannedCraftingAction);
}

// Any toggle going off clears the action, whichever one was set. When the choice moves between
// toggles, the old one's off has to arrive before the new one's on.
void CraftingView::SetPlannedCraftingAction(A action, bool on) {
    Data().PlannedCraftingActionData.PlannedCraftingAction = on ? action : A::NONE;
}

// With no target yet, this opens the list for the chosen action, and without an action it does
// nothing. Once a target is named, only the slider goes back to its start.
void CraftingView::OnDecisionButtonClicked() {
    auto& job = Data().PlannedCraftingActionData;
    if (!job.NamesTarget()) {
        if (job.PlannedCraftingAction == A::NONE) return;
        if (auto* page = _widgets.ActionPage.Get()) page->Visible = false;
        if (auto* page = _widgets.ListPage.Get()) page->Visible = true;
        ShowTitle();
        ShowContentPage();
    }
    if (auto* slider = _widgets.Slider.Get()) slider->SetValue(0);
}

// Moves the plan from the old item to the new one, or to none. While the summary has a slide
// running and another queued, the whole change is ignored, so the job and the paper do not drift
// apart.
void CraftingView::SetItemForCraftingAction(IItem* item) {
    auto* summary = _widgets.Summary.Get();
    if (summary && !summary->Ready()) return;
    auto& data = Data();
    auto& job = data.PlannedCraftingActionData;
    auto& store = *_links.State.Resources;
    // Done before job.Item changes, because the release gets only the store and has to find the
    // old cost through the job.
    if (job.NamesTarget() && ActionReservesResources(job.PlannedCraftingAction))
        data.UnlockCraftingResources(store, false);
    // The old item is unlocked when the choice is cleared or falls on another ItemId. Choosing the
    // same item again keeps the lock it got on confirming.
    if ((!item || !job.Item || job.Item->ItemId() != item->ItemId()) && job.Item &&
        IsPlannedActionItemUnlockNecessary(job.PlannedCraftingAction))
        job.Item->Unlock();
    job.Item = item;
    SetCraftingPlanned(item != nullptr);
    // The new item must be in the job by now, since the cost to reserve follows from it.
    if (item) data.LockCraftingResources(store);
    ShowSummary(item != nullptr);
}

// The same exchange for a system: release for the old target, replace it, reserve for the new one.
// There is no lock on the system itself to undo.
void CraftingView::SetSystemForCraftingAction(ShipSystem* system) {
    auto& data = Data();
    auto& job = data.PlannedCraftingActionData;
    auto& store = *_links.State.Resources;
    if (job.NamesTarget() && ActionReservesResources(job.PlannedCraftingAction))
        data.UnlockCraftingResources(store, false);
    job.System = system;
    SetCraftingPlanned(system != nullptr);
    if (system) data.LockCraftingResources(store);
    ShowSummary(system != nullptr);
}

// Choosing a target enables the confirm button but does not set IsPlanned; OnConfirmButtonClicked
// does that. Clearing the target withdraws a confirmed plan at once.
void CraftingView::SetCraftingPlanned(bool present) {
    if (!present) Data().IsPlanned = false;
    if (auto* confirm = _widgets.ConfirmButton.Get()) confirm->Interactable = present;
}

void CraftingView::ShowSummary(bool visible) const {
    if (auto* summary = _widgets.Summary.Get()) summary->Show(visible);
}

void CraftingView::OnConfirmButtonClicked() {
    auto& data = Data();
    auto& job = data.PlannedCraftingActionData;
    if (!job.NamesTarget()) return;
    data.IsPlanned = true;
    // The cost was reserved when the entry was picked; confirming adds the lock on the item to be
    // recycled, repaired or upgraded. An item to be crafted is not locked here.
    if (job.Item && IsPlannedActionItemUnlockNecessary(job.PlannedCraftingAction)) job.Item->Lock();
    if (auto* indicators = _links.Indicators.Get()) indicators->CloseIndicator(CRAFTING_INDICATOR_INDEX);
    Hide(true);
    SetEndOfDayPaper(true);
}

void CraftingView::OnBackButtonClicked() {
    // Checked before ResetPanel, which clears the target and with it the sign that the paper is
    // out.
    if (Data().PlannedCraftingActionData.NamesTarget()) ShowSummary(false);
    ResetPanel();
}

// Returns the window and the planned job to the state before any choice. Locks go first, then the
// target, then the pages are redrawn from the cleared data.
void CraftingView::ResetPanel() {
    auto& data = Data();
    auto& job = data.PlannedCraftingActionData;
    // Without a target, or with an action that reserves nothing, there are no resources to hand
    // back, and the release is told so. This must be worked out before the target is cleared
    // below.
    const bool onlyTheMark = !job.NamesTarget() || !ActionReservesResources(job.PlannedCraftingAction);
    data.UnlockCraftingResources(*_links.State.Resources, onlyTheMark);
    // A ConsumableRemedium planned for CRAFT keeps whatever lock it has, as confirming a CRAFT did
    // not put one on it.
    if (job.Item && !(dynamic_cast<ConsumableRemedium*>(job.Item) && job.PlannedCraftingAction == A::CRAFT))
        job.Item->Unlock();
    job.Item = nullptr;
    job.System = nullptr;
    data.IsPlanned = false;
    // The end-of-day paper stays while a job is in progress, since that job still has something to
    // show there.
    if (!data.IsOngoing) SetEndOfDayPaper(false);
    if (auto* page = _widgets.ActionPage.Get()) page->Visible = true;
    // Comes after the release, so the affordable counts include the resources just given back.
    ShowDecisionPage();
    SetAllActionTogglesOff();
    if (auto* page = _widgets.ListPage.Get()) page->Visible = false;
    SetAllEntriesOff();
    // Comes after the toggles are off, so that the action is NONE again and the title returns to
    // the opening question.
    ShowTitle();
}

// Uses the notifying setter on purpose: a toggle that was on runs SetPlannedCraftingAction and so
// puts the action back to NONE.
void CraftingView::SetAllActionTogglesOff() {
    for (auto& toggle : _widgets.Actions)
        if (auto* widget = toggle.Toggle.Get()) widget->SetIsOn(false);
}

// Set without notifying, or each entry's listener would clear the target again and ask the summary
// for another slide.
void CraftingView::SetAllEntriesOff() {
    for (auto& entry : _widgets.Entries)
        if (auto* widget = entry.Toggle.Get()) widget->SetIsOnWithoutNotify(false);
}

void CraftingView::SetEndOfDayPaper(bool shown) const {
    if (auto* paper = _links.EndOfDayPaper.Get()) paper->SetActive(shown);
}

void CraftingView::ShowDisabledPanel() {
    const auto& data = Data();
    const auto setVisible = [](auto& weak, bool visible) {
        if (auto* widget = weak.Get()) widget->Visible = visible;
    };
    setVisible(_widgets.DisabledOngoing, data.IsOngoing);
    setVisible(_widgets.DisabledDescription, !data.IsOngoing);
    if (data.IsOngoing) {
        const auto& job = data.OngoingCraftingActionData;
        if (auto* icon = _widgets.DisabledIcon.Get())
            icon->Sprite = job.Item ? job.Item->BaseStaticData().IconJournal()
                                    : (job.System ? job.System->Icon() : std::nullopt);
        // Days left: a job of 5 days with 2 done shows 3.
        if (auto* label = _widgets.TimeLeft.Get())
            label->Text = std::to_string(data.CraftingTotalTime - data.CraftingCurrentTime);
        const A action = job.PlannedCraftingAction;
        // NONE has no slot in the text list, so it is refused before ActionSlot is called.
        if (action == A::NONE) throw std::out_of_range("plannedCraftingAction: the job in progress has none");
        if (auto* label = _widgets.ActionText.Get())
            label->Text = Text(_links.Texts.Currently.at(ActionSlot(action)));
        return;
    }
    // Title and description fall back separately, so a blocked panel may set its own title and
    // keep the default description.
    const auto& defaults = _links.State.Workshop->StaticData().DefaultBlockedPanel;
    const auto& blocked = data.BlockedPanel;
    if (auto* label = _widgets.BlockedTitle.Get())
        label->Text = Text(blocked.Title.Term.empty() ? defaults.Title.Term : blocked.Title.Term);
    if (auto* label = _widgets.BlockedDescription.Get())
        label->Text =
            Text(blocked.Description.Term.empty() ? defaults.Description.Term : blocked.Description.Term);
}

void CraftingView::ShowCounters() {
    for (size_t i = 0; i < _widgets.Counters.size() && i < _links.CounterResources.size(); ++i) {
        const int value =
            _links.State.Resources->GetResourceValueForCraftingUI(*_links.CounterResources[i], Data());
        if (value < 0 || value > 999)
            Log::Warning("This digit can't display values bigger than 999 or negative values correctly.");
        // Digits run from the lowest up: 472 gives 2, 7, 4. Above 999 the higher digits are lost,
        // so 1234 shows as 234, and a negative value puts minus signs into the digits; hence the
        // warning.
        const std::array<int, 3> digits{value % 10, value / 10 % 10, value % 1000 / 100};
        for (size_t d = 0; d < 3; ++d)
            if (auto* label = _widgets.Counters[i][d].Get()) label->Text = std::to_string(digits[d]);
    }
}

// The reactivation reserves the whole requirement, so that the night's repair
// never takes what another plan holds (a 1-unit reservation let it do so).
bool CraftingView::CanActivate() const {
    Log::Warning(ACTIVATION_WARNING);
    const auto& authored = _links.State.Workshop->StaticData();
    auto& store = *_links.State.Resources;
    for (const auto& required : authored._requiredResources) {
        if (!required.Resource) continue;
        // Once the reactivation holds its reservation, the check is skipped: its own locks would
        // otherwise count against it and turn the answer to false.
        if (!_reactivationReserved && !store.CanLock(required)) return false;
    }
    // A null item fails the check, while a null resource above is passed over. An item must stay
    // available even after it is reserved; only the lockable test is dropped then.
    return std::ranges::all_of(authored._requiredItems, [this](const IItem* item) {
        return item && item->BaseRuntimeData().IsAvailable() && (_reactivationReserved || item->IsLockable());
    });
}

void CraftingView::SetButtonState() {
    const auto* toggle = _widgets.ReActivateToggle.Get();
    // A toggle that is on stays usable whatever the stock, so that the player can switch the
    // reactivation off again.
    const bool flag = CanActivate() || (toggle && toggle->IsOn());
    if (auto* accept = _widgets.AcceptButton.Get()) accept->Interactable = flag;
    if (auto* reactivate = _widgets.ReActivateToggle.Get()) reactivate->Interactable = flag;
    if (auto* label = _widgets.HasEnoughSupplies.Get())
        label->Text = Text(flag ? _links.Texts.SufficientSupplies : _links.Texts.InsufficientSupplies);
}

// Reserves or releases all that the reactivation needs as one step, with _reactivationReserved
// recording which of the two holds.
void CraftingView::SetExpeditionReactivated(bool reactivate) {
    Log::Warning(ACTIVATION_WARNING);
    if (auto* paper = _widgets.CraftingPaper.Get()) paper->Visible = reactivate;
    auto& data = Data();
    auto& store = *_links.State.Resources;
    const auto& authored = _links.State.Workshop->StaticData();
    // A repeated call with the same value stops here, so nothing is locked or unlocked twice.
    if (reactivate == _reactivationReserved) return;
    data.ShouldReactivate = reactivate;
    for (const auto& required : authored._requiredResources) {
        if (!required.Resource) continue;
        if (reactivate) {
            store.Lock(required);
        } else {
            store.Unlock(required);
        }
    }
    for (auto* item : authored._requiredItems) {
        if (!item) continue;
        if (reactivate) {
            item->Lock();
        } else {
            item->Unlock();
        }
    }
    // Set before SetButtonState, because CanActivate reads it there.
    _reactivationReserved = reactivate;
    SetButtonState();
}

// Spends the required supplies and turns the workshop on. It works with or without a reservation,
// and the flag tells which locks there are to release.
void CraftingView::Repair() {
    Log::Warning(ACTIVATION_WARNING);
    auto& store = *_links.State.Resources;
    const auto& authored = _links.State.Workshop->StaticData();
    for (const auto& required : authored._requiredResources) {
        if (!required.Resource) continue;
        // The reservation is lifted just before the same amount is removed, so the units are free
        // when they are taken.
        if (_reactivationReserved) store.Unlock(required);
        store.RemoveResource(*required.Resource, required.Amount);
    }
    // Cleared so that a later call does not release resources that are no longer held.
    _reactivationReserved = false;
    for (auto* item : authored._requiredItems) {
        if (!item) continue;
        item->Remove();
        item->Unlock();
    }
    auto& data = Data();
    data.IsActive = true;
    data.IsRepaired = true;
}

void CraftingView::ShowDamaged() {
    ShowCounters();
    if (auto* holder = _widgets.RequiredSupplies.Get()) {
        // The old icons are removed first, or each opening of the panel would lay another row over
        // the last.
        while (!holder->Children().empty())
            holder->RemoveChild(*holder->Children().back());
        // Items advance x by 100 and resources by 180, in one row: two items and two resources
        // stand at 0, 100, 200 and 380.
        float x = 0;
        const auto& authored = _links.State.Workshop->StaticData();
        for (const auto* item : authored._requiredItems) {
            if (!item) continue;
            auto& icon = holder->AddChild<Image>("Item", Rect{x, 0, 80, 80});
            icon.Sprite = item->BaseStaticData().ButtonIcon();
            icon.Color = {255, 255, 255, 255};
            x += 100;
        }
        for (const auto& required : authored._requiredResources) {
            if (!required.Resource) continue;
            auto& entry = holder->AddChild<Widget>("Resource", Rect{x, 0, 160, 80});
            auto& icon = entry.AddChild<Image>("Icon", Rect{0, 0, 80, 80});
            icon.Sprite = required.Resource->Icon();
            icon.Color = {255, 255, 255, 255};
            auto& amount = entry.AddChild<Label>("Amount", Rect{90, 0, 70, 80});
            amount.Text = std::to_string(required.Amount);
            amount.Style.Vertical = VerticalAlignment::Middle;
            x += 180;
        }
    }
    SetButtonState();
}

} // namespace quelvar
