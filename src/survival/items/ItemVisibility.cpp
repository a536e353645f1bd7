/*
 * Shows the scene object that fits an item's level and condition and hides the others. It
 * refreshes once at start and then on each end-of-day call, reading the item's runtime data
 * afresh. The callback goes through the virtual RefreshDisplay, so a derived class can change the
 * rule for showing.
 */
#include "survival/items/ItemVisibility.h"

#include "platform/scene/SceneObject.h"
#include "survival/items/Item.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

namespace {
using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;
}

void SurvivalItemSceneReference::SetActive(bool active, bool damaged) const {
    // At most one look is on: an active damaged item hides Normal and shows Damaged, and an
    // inactive one hides both.
    if (auto* normal = Normal.Get()) normal->SetActive(active && !damaged);
    if (auto* look = Damaged.Get()) look->SetActive(active && damaged);
}

bool ItemVisibility::ItemDamaged() const {
    const auto* durable = dynamic_cast<const quelvar::Item*>(_links.Item);
    return durable && durable->IsDamaged();
}

void ItemVisibility::RefreshDisplay() {
    SetItemActive(_links.Item && _links.Item->BaseRuntimeData().IsAvailable());
}

void ItemVisibility::SetItemActive(bool active) const {
    // Level 0 matches no container, since they count from 1, so without an item everything is
    // hidden.
    const int level = _links.Item ? _links.Item->BaseRuntimeData().Level() : 0;
    const bool damaged = ItemDamaged();
    // Visits every container, so moving from level 1 to 2 switches entry 0 off as well as entry 1
    // on.
    for (size_t i = 0; i < _links.ItemContainers.size(); ++i)
        _links.ItemContainers[i].SetActive(active && static_cast<int>(i) + 1 == level, damaged);
}

void ItemVisibility::CustomStart() {
    if (_links.EndOfDay)
        _links.EndOfDay->RegisterOnEndOfDay(OnEndOfDay::Bind<&ItemVisibility::RefreshVisibility>(*this),
                                            EndOfDayListenerList::VISUALS_LAYER, VISUALS_ORDER,
                                            "ItemVisibility", true);
    RefreshDisplay();
}

void ItemVisibility::CustomTeardown() {
    // Method and layer must match those given in CustomStart for the registration to be found.
    if (_links.EndOfDay)
        _links.EndOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&ItemVisibility::RefreshVisibility>(*this),
                                              EndOfDayListenerList::VISUALS_LAYER);
}

} // namespace quelvar
