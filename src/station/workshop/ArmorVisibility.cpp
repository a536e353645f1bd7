/*
 * Chooses how the armour stand shows its item, by whether the suit is aboard. RefreshDisplay
 * switches the two stand objects, then hands over to the base class's display or to the stand's
 * own containers.
 */
#include "station/workshop/ArmorVisibility.h"

#include "platform/scene/SceneObject.h"
#include "station/workshop/SuitSystemView.h"
#include "survival/items/IItem.h"

namespace quelvar {

void ArmorVisibility::RefreshDisplay() {
    const auto* suit = _armor.Suit.Get();
    // A suit that isn't set or no longer exists counts as away.
    const bool suitAboard = suit && suit->Visible();
    if (auto* with = _armor.ArmorWithSuit.Get()) with->SetActive(suitAboard);
    if (auto* without = _armor.ArmorWithoutSuit.Get()) without->SetActive(!suitAboard);
    if (suitAboard) {
        ItemVisibility::RefreshDisplay();
    } else {
        SetItemVisibilityWithoutSuitSystemOn(ShownItem() && ShownItem()->BaseRuntimeData().IsAvailable());
    }
}

void ArmorVisibility::SetItemVisibilityWithoutSuitSystemOn(bool active) const {
    const int level = ShownItem() ? ShownItem()->BaseRuntimeData().Level() : 0;
    const auto& containers = _armor.ItemContainersWithoutSuitSystemOn;
    for (size_t k = 0; k < containers.size(); ++k) {
        if (k == 0) {
            // Entry 0 is the inverse of the others: with an available item at level 2, entries 0
            // and 1 go off and 2 goes on; with none available, only entry 0 is on.
            containers[0].SetActive(!active, false);
        } else {
            containers[k].SetActive(active && static_cast<int>(k) == level, ItemDamaged());
        }
    }
}

} // namespace quelvar
