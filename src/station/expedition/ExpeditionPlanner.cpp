#include "station/expedition/ExpeditionPlanner.h"

#include "platform/errors/EngineException.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/systems/SuitData.h"

#include <algorithm>

namespace quelvar {

using P = EExpeditionPanels;

ExpeditionPlanner::ExpeditionPlanner(ExpeditionPlannerLinks links) : _links(std::move(links)) {
    if (!_links.Expedition || !_links.Crew || !_links.Items)
        throw platform::EngineException("The expedition window needs the bay, the crew and the items");
    for (const int level : _links.ItemSlotSuitLevels)
        _itemSlots.push_back({level, false, -1, nullptr});
}

bool ExpeditionPlanner::IsBayOrSuitInTheWorkshop(bool planned) const {
    if (!_links.Workshop) return false;
    const auto& data = _links.Workshop->RuntimeData();
    const auto& job = planned ? data.PlannedCraftingActionData : data.OngoingCraftingActionData;
    const ShipSystem* bay = _links.Expedition;
    const ShipSystem* suit = _links.Suit;
    return (planned ? data.IsPlanned : data.IsOngoing) && job.System &&
           (job.System == bay || job.System == suit);
}

bool ExpeditionPlanner::IsLocked() const {
    const auto& data = _links.Expedition->RuntimeData();
    return data.IsOngoing || (!data.IsActive && data.IsRepaired) || !data.CurrentPlanetDeck ||
           IsBayOrSuitInTheWorkshop(false) || IsBayOrSuitInTheWorkshop(true) ||
           _links.Crew->GetLiveCharactersCount() == 1;
}

void ExpeditionPlanner::SetStartingPage() {
    if (IsLocked()) {
        _currentPanel = P::LOCKED;
    } else {
        _currentPanel = _links.Expedition->RuntimeData().IsPlanned ? P::EQUIPMENT : P::DESTINATION;
    }
    SwitchPanel();
}

void ExpeditionPlanner::SwitchPanel() {
    const auto& plan = _links.Expedition->RuntimeData().PlannedExpeditionData;
    switch (_currentPanel) {
    case P::DESTINATION:
        _acceptInteractable = plan.ChosenDestination != nullptr;
        break;
    case P::CHARACTER:
        _acceptInteractable = plan.ExpeditionCharacter != nullptr;
        SetAvailableCharacters();
        break;
    case P::EQUIPMENT:
        // Keeps the character page's interactivity: a plan may take no item.
        InitializeEquipment();
        break;
    case P::LOCKED:
        _acceptInteractable = false;
        break;
    case P::NONE:
        break;
    }
}

void ExpeditionPlanner::ShowNextPanel() {
    if (_currentPanel == P::DESTINATION) {
        _currentPanel = P::CHARACTER;
    } else if (_currentPanel == P::CHARACTER) {
        _currentPanel = P::EQUIPMENT;
    } else {
        return;
    }
    SwitchPanel();
}

void ExpeditionPlanner::ShowPreviousPanel() {
    if (_currentPanel == P::CHARACTER) {
        _currentPanel = P::DESTINATION;
    } else if (_currentPanel == P::EQUIPMENT) {
        _currentPanel = P::CHARACTER;
    } else {
        return;
    }
    SwitchPanel();
}

bool ExpeditionPlanner::Accept() {
    if (!_links.Expedition->IsAvailable()) return false;
    if (_currentPanel != P::EQUIPMENT) {
        ShowNextPanel();
        return false;
    }
    _links.Expedition->RuntimeData().IsPlanned = true;
    return true;
}

bool ExpeditionPlanner::PrepareWindowClose() {
    auto& data = _links.Expedition->RuntimeData();
    const auto& plan = data.PlannedExpeditionData;
    if ((plan.ExpeditionCharacter && plan.ChosenDestination && data.IsPlanned) || data.IsOngoing)
        return false;
    ResetPanel(true);
    data.PlannedExpeditionData.Clear();
    data.IsPlanned = false;
    return true;
}

void ExpeditionPlanner::ResetView() {
    if (_links.Expedition->IsAvailable()) ResetPanel(false);
}

void ExpeditionPlanner::ResetPanel(bool unlockItems) {
    SetCurrentDestination(nullptr);
    // Only the member this window planned is freed: a member in a slot may be
    // held by something else, such as a picked event card.
    SetCharacter(nullptr);
    for (auto& slot : _itemSlots)
        ReleaseSlotItem(slot, unlockItems);
}

std::vector<ExpeditionDestination*> ExpeditionPlanner::ShownDestinations() const {
    std::vector<ExpeditionDestination*> shown;
    const int level = _links.Expedition->SystemLevel();
    for (auto* destination : _links.Expedition->RuntimeData().ExpeditionDestinations())
        if (destination && destination->Enabled() && destination->RequiredSystemLevel() <= level)
            shown.push_back(destination);
    return shown;
}

int ExpeditionPlanner::UnlockedDestinationsCount() const {
    return static_cast<int>(ShownDestinations().size());
}

int ExpeditionPlanner::DestinationsCount() const {
    return static_cast<int>(_links.Expedition->RuntimeData().ExpeditionDestinations().size());
}

void ExpeditionPlanner::SetCurrentDestination(ExpeditionDestination* destination) {
    _links.Expedition->RuntimeData().PlannedExpeditionData.ChosenDestination = destination;
    _acceptInteractable = destination != nullptr;
}

void ExpeditionPlanner::SetAvailableCharacters() {
    const auto& crew = _links.Crew->CharactersInGame();
    const int count = static_cast<int>(crew.size());
    if (count > MAX_CREW) throw platform::EngineException("There are to many characters! (More than 4)");
    _characterSlots = {};
    size_t next = static_cast<size_t>(std::max(MAX_CREW - count, 0));
    for (auto* member : crew) {
        if (member->RuntimeData().IsCaptain()) continue;
        if (next >= CHARACTER_SLOTS)
            throw platform::EngineException("There are to many characters! Are you sure there is a captain?");
        _characterSlots[next++] = member;
    }
}

bool ExpeditionPlanner::CharacterSlotInteractable(size_t slot) const {
    const auto* member = _characterSlots.at(slot);
    if (!member) return false;
    const bool chosen = _links.Expedition->RuntimeData().PlannedExpeditionData.ExpeditionCharacter == member;
    return chosen || (member->CanLock() && !member->RuntimeData().HasStatusPreventingGoingOnExpeditions());
}

void ExpeditionPlanner::SetCharacter(Character* member) {
    auto& plan = _links.Expedition->RuntimeData().PlannedExpeditionData;
    if (plan.ExpeditionCharacter && plan.ExpeditionCharacter != member) plan.ExpeditionCharacter->Unlock();
    plan.ExpeditionCharacter = member;
    if (member) member->Lock();
    _acceptInteractable = member != nullptr;
}

void ExpeditionPlanner::InitializeEquipment() {
    const int suitLevel = _links.Suit ? _links.Suit->SystemLevel() : 1;
    for (auto& slot : _itemSlots) {
        slot.Locked = suitLevel < slot.RequiredSuitLevel;
        if (slot.Locked) ReleaseSlotItem(slot, true);
    }
}

bool ExpeditionPlanner::IsEligible(const IItem& item) const {
    const auto& planned = _links.Expedition->RuntimeData().PlannedExpeditionData.ExpeditionItems;
    return !item.IsDamaged() && item.BaseRuntimeData().IsAvailable() &&
           std::ranges::find(planned, &item) == planned.end() && item.IsLockable();
}

void ExpeditionPlanner::ReleaseSlotItem(ItemSlot& slot, bool unlock) {
    if (slot.Item) {
        auto& planned = _links.Expedition->RuntimeData().PlannedExpeditionData.ExpeditionItems;
        if (const auto found = std::ranges::find(planned, slot.Item); found != planned.end())
            planned.erase(found);
        if (unlock) slot.Item->Unlock();
    }
    slot.Item = nullptr;
    slot.CurrentItemIndex = -1;
}

void ExpeditionPlanner::TakeItem(ItemSlot& slot, int index) {
    auto* item = _links.Items->Items[static_cast<size_t>(index)];
    slot.Item = item;
    slot.CurrentItemIndex = index;
    _links.Expedition->RuntimeData().PlannedExpeditionData.ExpeditionItems.push_back(item);
    item->Lock();
}

void ExpeditionPlanner::SetNextItem(size_t slotIndex) {
    auto& slot = _itemSlots.at(slotIndex);
    const int start = slot.CurrentItemIndex + 1;
    ReleaseSlotItem(slot, true);
    const auto& items = _links.Items->Items;
    for (int i = start; i < static_cast<int>(items.size()); ++i) {
        if (items[static_cast<size_t>(i)] && IsEligible(*items[static_cast<size_t>(i)])) {
            TakeItem(slot, i);
            return;
        }
    }
}

void ExpeditionPlanner::SetPreviousItem(size_t slotIndex) {
    auto& slot = _itemSlots.at(slotIndex);
    const auto& items = _links.Items->Items;
    const int from = slot.CurrentItemIndex == -1 ? static_cast<int>(items.size()) : slot.CurrentItemIndex;
    ReleaseSlotItem(slot, true);
    for (int i = from - 1; i >= 0; --i) {
        if (items[static_cast<size_t>(i)] && IsEligible(*items[static_cast<size_t>(i)])) {
            TakeItem(slot, i);
            return;
        }
    }
}

ExpeditionPlanner::LockedReason ExpeditionPlanner::GetLockedReason() const {
    const auto& bay = *_links.Expedition;
    const auto& terms = bay.StaticData();
    const auto& data = bay.RuntimeData();
    LockedReason reason;
    BlockedPanelTerms chosen;
    if (!data.CurrentPlanetDeck) {
        chosen = terms.NoPlanetBlockedPanel;
    } else if (IsBayOrSuitInTheWorkshop(false) || IsBayOrSuitInTheWorkshop(true)) {
        chosen = {terms.UpgradeInProgressTitle, terms.DaysRemaining};
        const auto& workshop = _links.Workshop->RuntimeData();
        const int total = workshop.IsOngoing   ? workshop.CraftingTotalTime
                          : workshop.IsPlanned ? CraftingManager::GetTotalCraftingTimeForPlannedCrafting()
                                               : 0;
        reason.DaysRemaining = total - workshop.CraftingCurrentTime;
    } else if (data.IsOngoing) {
        chosen = terms.OngoingBlockedPanel;
    } else if (_links.Crew->GetLiveCharactersCount() == 1) {
        chosen = terms.CaptainAloneBlockedPanel;
    } else {
        chosen = data.BlockedPanel;
    }
    reason.Title = chosen.Title.Term.empty() ? terms.DefaultBlockedPanel.Title : chosen.Title;
    reason.Description =
        chosen.Description.Term.empty() ? terms.DefaultBlockedPanel.Description : chosen.Description;
    return reason;
}

} // namespace quelvar
