#pragma once

#include "survival/crafting/EPlannedCraftingAction.h"
#include "survival/items/CraftingOperation.h"

#include <optional>

namespace quelvar {

class IItem;
class QuelvarEvent;
class ShipSystem;

// One workshop job: an action on an item, or the upgrade of a ship system.
struct OngoingCraftingActionData {
    EPlannedCraftingAction PlannedCraftingAction = EPlannedCraftingAction::NONE;
    IItem* Item = nullptr;
    ShipSystem* System = nullptr;

    bool NamesTarget() const { return Item || System; }
    OngoingCraftingActionData Clone() const { return *this; }
};

// The price of the job for the action: the create cost, the recycling, repair
// or upgrade cost of the item's level, or the system's upgrade cost. None for
// NONE, for a job without the target the action needs and for repairing what
// is not a durable item; an action beyond UPGRADE throws std::out_of_range.
std::optional<CraftingOperation> CostOfJob(const OngoingCraftingActionData& job,
                                           EPlannedCraftingAction action);

// The event that finishes the job, or none; an action outside CRAFT..UPGRADE
// throws std::out_of_range.
QuelvarEvent* ResultEventOfJob(const OngoingCraftingActionData& job);

// Reservations and payments cover the actions that cost something up front.
inline bool ActionReservesResources(EPlannedCraftingAction action) {
    return action == EPlannedCraftingAction::CRAFT || action == EPlannedCraftingAction::REPAIR ||
           action == EPlannedCraftingAction::UPGRADE;
}

} // namespace quelvar
