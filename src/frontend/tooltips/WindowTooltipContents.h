#pragma once

#include "frontend/tooltips/TooltipContent.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crafting/EPlannedCraftingAction.h"

#include <cstddef>
#include <vector>

namespace quelvar {

class CharacterStatus;
class ChoiceCardController;
class CraftingData;
class ExpeditionDestination;
class ExpeditionPlanner;
class IItem;
class ItemList;
class ShipSystem;
class TooltipTerm;

using platform::LocalizedString;

// A window button that explains itself by whether it can be pressed now.
class UIButtonTooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    LocalizedString ActiveButtonTerm;
    LocalizedString InactiveButtonTerm;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// The workshop's confirm button: active, busy with a job, or inactive.
class CraftingButtonUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    CraftingData* Crafting = nullptr;
    LocalizedString CraftingActiveButtonTerm;
    LocalizedString CraftingInactiveButtonTerm;
    LocalizedString CraftingBusyButtonTerm;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// One entry of the workshop's list: what the chosen action would cost. The list slot sets the action.
class CraftingItemUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override { return Item || System; }

    EPlannedCraftingAction CraftingAction() const { return _craftingAction; }
    void SetCraftingAction(EPlannedCraftingAction action) { _craftingAction = action; }

    IItem* Item = nullptr;
    ShipSystem* System = nullptr;

private:
    EPlannedCraftingAction _craftingAction = EPlannedCraftingAction::NONE;
};

// One choice card of the event window.
class EventCardsUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override { return Choice != nullptr; }

    ChoiceCardController* Choice = nullptr;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// The event window's confirm button.
class EventButtonUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    LocalizedString EventActiveButtonTerm;
    LocalizedString EventInactiveButtonTerm;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// A crew slot of the expedition window: the member and why they cannot go, if so.
class ExpeditionCharacterUITooltipContent : public TooltipContent {
public:
    struct StatusTermPair {
        CharacterStatus* Status = nullptr;
        LocalizedString Term;
    };

    bool IsValid() const override { return Planner != nullptr; }

    const ExpeditionPlanner* Planner = nullptr;
    size_t CharacterSlot = 0;
    LocalizedString RegularTooltipContent;
    LocalizedString DeadTerm;
    LocalizedString MissingTerm;
    std::vector<StatusTermPair> TermPairs;
};

// An equipment slot of the expedition window. Showing it writes the chosen item's expedition
// description into the shared additional term.
class ExpeditionItemUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    const ExpeditionPlanner* Planner = nullptr;
    size_t ItemSlot = 0;
    ItemList* Items = nullptr;
    LocalizedString NoItemName;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// The expedition window's confirm button, by the planner's page.
class ExpeditionButtonUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    const ExpeditionPlanner* Planner = nullptr;
    LocalizedString DestinationInactiveConfirmButtonTerm;
    LocalizedString CharacterInactiveConfirmButtonTerm;
    LocalizedString SendExpeditionConfirmButtonTerm;
    LocalizedString LockedInactiveConfirmButtonTerm;
    LocalizedString ActiveConfirmButtonTerm;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// A point of the expedition map: its destination's name and description.
class ExpeditionDestinationUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override { return Destination != nullptr; }

    const ExpeditionDestination* Destination = nullptr;
};

} // namespace quelvar
