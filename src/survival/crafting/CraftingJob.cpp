/*
 * Maps a job and its action to a price and to the event that finishes it. Both functions switch
 * over the action and then pick the item or system it needs; a missing target gives an empty
 * result, and an unknown action throws.
 */
#include "survival/crafting/CraftingJob.h"

#include "graph/events/SingleGraphEvents.h"
#include "survival/items/IItem.h"
#include "survival/items/Item.h"
#include "survival/systems/ShipSystem.h"

#include <stdexcept>
#include <string>

namespace quelvar {

namespace {

[[noreturn]] void ThrowActionOutOfRange(EPlannedCraftingAction action) {
    throw std::out_of_range("plannedCraftingAction: no crafting action " +
                            std::to_string(static_cast<int>(action)));
}

} // namespace

std::optional<CraftingOperation> CostOfJob(const OngoingCraftingActionData& job,
                                           EPlannedCraftingAction action) {
    // The action is a separate argument, so one job can be priced for an action other than its
    // own.
    switch (action) {
    case EPlannedCraftingAction::NONE:
        return std::nullopt;
    case EPlannedCraftingAction::CRAFT:
        if (!job.Item) return std::nullopt;
        return job.Item->GetCreateCost();
    case EPlannedCraftingAction::RECYCLE:
        if (!job.Item) return std::nullopt;
        return job.Item->GetRecyclingCostForCurrentLevel();
    case EPlannedCraftingAction::REPAIR:
        // The cast covers two cases at once: a null item and an item that is not an Item both end
        // up without a cost.
        if (const auto* durable = dynamic_cast<const Item*>(job.Item))
            return durable->GetRepairCostsForCurrentLevel();
        return std::nullopt;
    case EPlannedCraftingAction::UPGRADE:
        // The item goes first; the system is asked only when the job has no item.
        if (job.Item) return job.Item->GetUpgradeCostForCurrentLevel();
        if (job.System) return job.System->GetUpgradeCostForCurrentLevel();
        return std::nullopt;
    }
    // Reached only by values outside the enum, since each named case returns.
    ThrowActionOutOfRange(action);
}

QuelvarEvent* ResultEventOfJob(const OngoingCraftingActionData& job) {
    const auto* item = job.Item;
    switch (job.PlannedCraftingAction) {
    case EPlannedCraftingAction::CRAFT:
        return item ? item->BaseStaticData().CreateEvent() : nullptr;
    case EPlannedCraftingAction::RECYCLE:
        return item ? item->BaseStaticData().RecyclingEvent() : nullptr;
    case EPlannedCraftingAction::REPAIR:
        if (const auto* durable = dynamic_cast<const Item*>(item)) return durable->StaticData().RepairEvent();
        return nullptr;
    case EPlannedCraftingAction::UPGRADE:
        if (item) return item->BaseStaticData().UpgradeEvent();
        return job.System ? job.System->UpgradeEvent() : nullptr;
    // Unlike in CostOfJob, NONE leaves the switch and throws, so callers need a job with an
    // action.
    case EPlannedCraftingAction::NONE:
        break;
    }
    ThrowActionOutOfRange(job.PlannedCraftingAction);
}

} // namespace quelvar
