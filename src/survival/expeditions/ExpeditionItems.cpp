/*
 * Moves items out with an expedition and settles them on its return, through each item's away flag
 * and, for items that are not consumables, its availability. SendItems runs first; then either
 * BringBackFlaggedItems or LoseItems closes the trip.
 */
#include "survival/expeditions/ExpeditionItems.h"

#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"

namespace quelvar {

namespace {

constexpr float ONE_UNIT = 1.0f;

ConsumableRemedium* AsConsumable(IItem* item) {
    return dynamic_cast<ConsumableRemedium*>(item);
}

} // namespace

void SendItems(const std::vector<IItem*>& items) {
    for (auto* item : items) {
        item->BaseRuntimeData().SetIsOnExpedition(true);
        item->Unlock();
        if (auto* consumable = AsConsumable(item)) {
            consumable->Remove(ONE_UNIT);
        } else {
            item->BaseRuntimeData().SetIsAvailable(false);
        }
    }
}

void BringBackFlaggedItems(const std::vector<IItem*>& items) {
    for (auto* item : items) {
        auto& data = item->BaseRuntimeData();
        // The flag is cleared below, so a second call cannot add the same unit twice.
        if (!data.IsOnExpedition()) continue;
        data.SetIsOnExpedition(false);
        if (auto* consumable = AsConsumable(item)) {
            consumable->Add(ONE_UNIT);
        } else {
            data.SetIsAvailable(true);
        }
    }
}

void LoseItems(const std::vector<IItem*>& items) {
    for (auto* item : items) {
        item->BaseRuntimeData().SetIsOnExpedition(false);
        // A consumable's unit was already removed when it was sent.
        if (!AsConsumable(item)) item->BaseRuntimeData().SetIsAvailable(false);
    }
}

} // namespace quelvar
