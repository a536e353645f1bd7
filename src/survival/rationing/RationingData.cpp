/*
 * Keeps the day's rations as a flat list that each query searches from the start. Members are
 * matched by address and items by id, so two item objects with the same id count as the same item.
 * RationItemForCharacter keeps each pair of member and id unique, and removal relies on that.
 */
#include "survival/rationing/RationingData.h"

#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

namespace {

bool HasItemId(const Ration& ration, std::string_view itemId) {
    return ration.RationedItem && ration.RationedItem->ItemId() == itemId;
}

} // namespace

bool RationingData::IsItemRationedForCharacter(const Character& character, std::string_view itemId) const {
    return std::ranges::any_of(_rations, [&](const Ration& ration) {
        return ration.RationedCharacter == &character && HasItemId(ration, itemId);
    });
}

bool RationingData::IsItemRationedForAnyone(std::string_view itemId) const {
    return std::ranges::any_of(_rations, [&](const Ration& ration) { return HasItemId(ration, itemId); });
}

void RationingData::RationItemForCharacter(Character& character, IItem& item) {
    if (IsItemRationedForCharacter(character, item.ItemId())) return;
    if (!dynamic_cast<ConsumableRemedium*>(&item) && !dynamic_cast<Remedium*>(&item))
        throw std::invalid_argument(NOT_RATIONABLE_ERROR);
    // The ration stores bare pointers, so the member and the item must outlive it.
    _rations.push_back(Ration{&character, &item});
}

void RationingData::UnrationItemFromCharacter(const Character& character, std::string_view itemId) {
    const auto found = std::ranges::find_if(_rations, [&](const Ration& ration) {
        return ration.RationedCharacter == &character && HasItemId(ration, itemId);
    });
    // Erasing the first match is enough, as no pair is listed twice; without a match nothing
    // happens.
    if (found != _rations.end()) _rations.erase(found);
}

float RationingData::GetPlannedConsumptionForRationingOnly(std::string_view consumableId) const {
    float planned = 0;
    for (const Ration& ration : _rations) {
        if (!HasItemId(ration, consumableId)) continue;
        // A plain Remedium has no ratio and adds nothing. Two members rationed a consumable of
        // ratio 0.25 give 0.5.
        if (const auto* consumable = dynamic_cast<const ConsumableRemedium*>(ration.RationedItem))
            planned += consumable->StaticData().ConsumeRatio();
    }
    return planned;
}

} // namespace quelvar
