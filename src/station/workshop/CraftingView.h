#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadedGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"
#include "station/windows/WindowView.h"
#include "station/workshop/CraftingEligibility.h"

#include <array>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class ScrollView;
class Slider;
} // namespace platform

class CraftingRuntimeData;
class SetScrollRectPosition;
class CraftingSummaryAnimationController;
class CursorTapHereIndicator;
class IItem;
class ItemList;
class Resource;
class ShipSystem;

// The workshop window: plan one job for the night, or reactivate a damaged
// workshop. It keeps no plan of its own; the planned job lives in the
// workshop's run state and only its reservations are made here.
class CraftingView : public WindowView {
public:
    struct Terms {
        std::string WhatToDo = "CRAFTING_WHAT_TO_DO";
        std::array<std::string, 4> Modes{"CRAFTING_MODE_CRAFT", "CRAFTING_MODE_RECYCLE",
                                         "CRAFTING_MODE_REPAIR", "CRAFTING_MODE_UPGRADE"};
        std::array<std::string, 4> Currently{"CRAFTING_CURRENTLY_CRAFTED", "CRAFTING_CURRENTLY_RECYCLED",
                                             "CRAFTING_CURRENTLY_REPAIRED", "CRAFTING_CURRENTLY_UPGRADED"};
        std::string NoResources = "CRAFTING_NO_RESOURCES";
        std::string Level = "CRAFTING_LEVEL";
        std::string OnExpedition = "CRAFTING_ON_EXPEDITION";
        std::string SufficientSupplies = "CRAFTING_SUFFICIENT_SUPPLIES";
        std::string InsufficientSupplies = "CRAFTING_INSUFFICIENT_SUPPLIES";
    };

    struct Links {
        WorkshopState State;
        ItemList* Items = nullptr;
        std::vector<ShipSystem*> Systems;
        // The counters' resources, in slot order.
        std::vector<Resource*> CounterResources;
        platform::Weak<CursorTapHereIndicator> Indicators;
        // The workshop paper on the end-of-day desk, when the desk has one.
        platform::Weak<platform::SceneObject> EndOfDayPaper;
        Terms Texts;
    };

    // One action toggle of the action page.
    struct ActionToggle {
        EPlannedCraftingAction Action = EPlannedCraftingAction::NONE;
        platform::Weak<platform::Toggle> Toggle;
        platform::Weak<platform::Label> Count;
        int CurrentVisibleItemsCount = 0;
    };
    // One entry of the list: an item, or a ship system.
    struct Entry {
        IItem* Item = nullptr;
        ShipSystem* System = nullptr;
        bool IgnoreSystemLevel = false;
        platform::Weak<platform::Toggle> Toggle;
        platform::Weak<platform::Image> Icon;
        platform::Weak<platform::Widget> Disabled;
        platform::Weak<platform::Label> DisabledText;
        platform::Weak<platform::Label> SystemLabel;
        bool InvokeOnValueChange = true;
    };
    struct Widgets {
        platform::Weak<platform::Widget> RepairedPanel, DamagedPanel;
        platform::Weak<platform::Label> Title;
        platform::Weak<platform::Button> BackButton, ConfirmButton, DecisionButton;
        platform::Weak<platform::Widget> ActionPage;
        platform::Weak<platform::FadedGroup> ListPage;
        // The list scrolls when its entries are taller than the page.
        platform::Weak<platform::ScrollView> Scroll;
        platform::Weak<platform::Widget> EntriesHolder;
        platform::Weak<platform::Slider> Slider;
        platform::Weak<SetScrollRectPosition> ScrollPosition;
        std::vector<ActionToggle> Actions;
        std::vector<Entry> Entries;
        // Three digit labels per counter: units, tens, hundreds.
        std::vector<std::array<platform::Weak<platform::Label>, 3>> Counters;
        platform::Weak<platform::Widget> DisabledPanel, DisabledOngoing, DisabledDescription;
        platform::Weak<platform::Image> DisabledIcon;
        platform::Weak<platform::Label> TimeLeft, ActionText, BlockedTitle, BlockedDescription;
        platform::Weak<CraftingSummaryAnimationController> Summary;
        // The damaged workshop.
        platform::Weak<platform::Widget> RequiredSupplies, CraftingPaper;
        platform::Weak<platform::Label> HasEnoughSupplies;
        platform::Weak<platform::Button> AcceptButton;
        platform::Weak<platform::Toggle> ReActivateToggle;
    };

    static constexpr int CRAFTING_INDICATOR_INDEX = 2;
    static constexpr const char* ACTIVATION_WARNING =
        "Warning: As activating system is no longer used this method may not be working anymore!";

    explicit CraftingView(Links links) : _links(std::move(links)) {}

    // Wires the widgets the window was built with.
    void SetWidgets(Widgets widgets);
    const Widgets& GetWidgets() const { return _widgets; }
    void SetIndicators(platform::Weak<CursorTapHereIndicator> indicators) { _links.Indicators = indicators; }
    // The list page shows its entries for this planned action.
    platform::UiEvent<EPlannedCraftingAction> OnListShown;

    void OnCloseButtonPressed() { HideCrafting(); }
    void HideCrafting();
    // Night steps.
    void RepairCrafting();
    void ResetCraftingView();
    // The day display's workshop paper, which the crafting manager also hides when a job ends.
    platform::Weak<platform::SceneObject> EndOfDayPaper() const { return _links.EndOfDayPaper; }

    void OnDecisionButtonClicked();
    void OnConfirmButtonClicked();
    void OnBackButtonClicked();
    void SetPlannedCraftingAction(EPlannedCraftingAction action, bool on);
    void SetItemForCraftingAction(IItem* item);
    void SetSystemForCraftingAction(ShipSystem* system);
    void ResetPanel();

    // The damaged workshop's reactivation.
    bool CanActivate() const;
    void SetExpeditionReactivated(bool reactivate);

protected:
    void OnShow() override;
    void OnClickAway() override { HideCrafting(); }

private:
    CraftingRuntimeData& Data() const;
    void ShowRepaired();
    void ShowTitle();
    void ShowDecisionPage();
    void ShowContentPage();
    void ShowDisabledPanel();
    void ShowDamaged();
    void ShowCounters();
    void SetButtonState();
    void Repair();
    void SetAllActionTogglesOff();
    void SetAllEntriesOff();
    void SetCraftingPlanned(bool present);
    void SetEndOfDayPaper(bool shown) const;
    void ShowSummary(bool visible) const;
    std::string Text(const std::string& term) const;
    EntryTerms EntryTexts() const;

    Links _links;
    Widgets _widgets;
    // What the reactivation toggle holds reserved.
    bool _reactivationReserved = false;
};

} // namespace quelvar
