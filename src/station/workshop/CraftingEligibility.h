#pragma once

#include "survival/crafting/CraftingJob.h"

#include <optional>
#include <string>

namespace quelvar {

class CraftingData;
class ExpeditionData;
class IItem;
class PlayerResources;
class ShipSystem;

// What the workshop screen asks of the model, in one place: whether an item
// or system can be worked on by an action, and at what price.
struct WorkshopState {
    CraftingData* Workshop = nullptr;
    PlayerResources* Resources = nullptr;
    ExpeditionData* Expeditions = nullptr;

    int Level() const;
    const OngoingCraftingActionData& PlannedJob() const;
    bool ExpeditionOutOrPlanned() const;
    bool OnPlanet() const;
    bool CanReserve(const CraftingOperation& cost) const;
};

// The action's cost of the item at its level; content whose per-level lists
// fall short is warned about and counts as no cost.
std::optional<CraftingOperation> ScreenCost(IItem& item, EPlannedCraftingAction action);
std::optional<CraftingOperation> ScreenCost(ShipSystem& system);

// The action toggle's counts: entries the action could work on, and those of
// them whose cost can be reserved now.
struct ActionCounts {
    int Eligible = 0;
    int Affordable = 0;
};
ActionCounts CountForAction(const WorkshopState& state, EPlannedCraftingAction action,
                            const std::vector<IItem*>& items, const std::vector<ShipSystem*>& systems);

// A list entry as it is shown for the planned job.
struct EntryLook {
    bool Visible = false;
    bool Interactable = false;
    // The text beside a non-interactable entry.
    std::string DisabledReason;
    bool ShowSystemLabel = false;
};
struct EntryTerms {
    std::string NoResources;
    std::string Level;
    std::string OnExpedition;
};
// Throws std::out_of_range for an action outside CRAFT..UPGRADE.
EntryLook LookOfItemEntry(const WorkshopState& state, IItem& item, const EntryTerms& terms);
EntryLook LookOfSystemEntry(const WorkshopState& state, ShipSystem& system, bool ignoreSystemLevel,
                            const EntryTerms& terms);

} // namespace quelvar
