/*
 * Runs the life of a durable item by moving its runtime data between intact, damaged and lost.
 * Use, upgrade and repair all end in SetDurability, which decides the state, while SetDamage
 * forces the damage step directly. Limits and costs come from the authored lists for the current
 * level, and saves hold only the runtime data.
 */
#include "survival/items/Item.h"

#include "survival/items/PerLevel.h"

#include <algorithm>

namespace quelvar {

// With durability 3, a use of 5 stores -2 and then settles at 0, damaged. A further use of 1
// passes -1, which makes the item unavailable.
void Item::SetDurability(int durability) {
    _runtimeData.SetDurability(durability);
    if (durability > 0) {
        _runtimeData.SetIsDamaged(false);
    } else if (_runtimeData.IsDamaged()) {
        _runtimeData.SetIsDamaged(false);
        _runtimeData.SetIsAvailable(false);
    } else {
        _runtimeData.SetDurability(0);
        _runtimeData.SetIsDamaged(true);
    }
}

int Item::FullDurabilityOfLevel(int level) const {
    return PerLevel(_staticData.Durabilites(), level, Guid(), "durability");
}

void Item::InitializeWithDefaultData() {
    IItem::InitializeWithDefaultData();
    _runtimeData.SetIsAvailable(_staticData.IsAvailable());
    SetDurability(_staticData.Durability());
    // The authored flag wins over what the rule set.
    _runtimeData.SetIsDamaged(_staticData.IsDamaged());
}

bool Item::IsUpgradable() const {
    return _runtimeData.Level() < _staticData.MaxLevel() && !_runtimeData.IsDamaged() &&
           _runtimeData.IsAvailable() && _staticData.IsUpgradeable();
}

void Item::Upgrade() {
    _runtimeData.SetLevel(_runtimeData.Level() + 1);
    // Looked up after the level was raised, so the item gets the new level's full durability.
    // IsUpgradable is not consulted here; callers check it first.
    SetDurability(FullDurabilityOfLevel(_runtimeData.Level()));
}

void Item::Downgrade() {
    _runtimeData.SetLevel(std::max(_runtimeData.Level() - 1, 1));
    const int full = FullDurabilityOfLevel(_runtimeData.Level());
    // Only caps, never refills: if level 1 allows 5, a durability of 8 drops to 5 but 3 stays 3.
    if (Durability() > full) SetDurability(full);
}

void Item::Add() {
    if (_runtimeData.IsAvailable()) {
        SetDurability(_staticData.Durability());
        _runtimeData.SetIsDamaged(false);
    } else {
        InitializeWithDefaultData();
    }
    // Must come last, because the default data may have set the item back to unavailable.
    _runtimeData.SetIsAvailable(true);
}

void Item::SetDamage() {
    _runtimeData.SetDurability(0);
    // Tested before the flag is set below; the other way round, the first damage would already
    // lose an intact item.
    if (_runtimeData.IsDamaged()) _runtimeData.SetIsAvailable(false);
    _runtimeData.SetIsDamaged(true);
}

void Item::Repair() {
    // Cleared first, so a level whose full durability is 0 leaves the item damaged instead of
    // losing it.
    _runtimeData.SetIsDamaged(false);
    SetDurability(FullDurabilityOfLevel(_runtimeData.Level()));
}

const CraftingOperation& Item::GetRepairCostsForCurrentLevel() const {
    return PerLevel(_staticData.RepairCost(), _runtimeData.Level(), Guid(), "repair cost");
}

std::string Item::Serialize() const {
    return platform::json::ToJson(_runtimeData);
}

void Item::Deserialize(const std::string& jsonData) {
    platform::json::OverwriteFrom(jsonData, _runtimeData);
}

} // namespace quelvar
