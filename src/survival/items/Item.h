#pragma once

#include "survival/items/IItem.h"
#include "survival/items/ItemStaticData.h"

namespace quelvar {

// A durable tool or piece of equipment: intact (durability above 0), damaged
// (durability 0) or lost (unavailable). Wear that reaches 0 damages an intact
// item; any further wear loses a damaged one.
class Item final : public IItem {
public:
    static constexpr int DEFAULT_DURABAILITY_USE = 1;

    const ItemStaticData& StaticData() const { return _staticData; }
    const ItemRuntimeData& RuntimeData() const { return _runtimeData; }
    ItemRuntimeData& RuntimeData() { return _runtimeData; }

    const IItemStaticData& BaseStaticData() const override { return _staticData; }
    const IItemRuntimeData& BaseRuntimeData() const override { return _runtimeData; }
    IItemRuntimeData& BaseRuntimeData() override { return _runtimeData; }

    int Durability() const { return _runtimeData.Durability(); }
    // The durability rule: above 0 clears the damage; 0 or below damages an
    // intact item (durability 0) and loses a damaged one (the value is kept).
    void SetDurability(int durability);

    void InitializeWithDefaultData() override;
    void CreateNewRuntimeData() override { _runtimeData = ItemRuntimeData(); }
    bool IsUpgradable() const override;
    void Upgrade() override;
    void Downgrade() override;
    void Use() override { UseItem(DEFAULT_DURABAILITY_USE); }
    void Remove() override { _runtimeData.SetIsAvailable(false); }
    // An owned item gets its starting durability back; a lost one its whole starting state.
    void Add() override;
    bool IsDamaged() const override { return _runtimeData.IsDamaged(); }

    // Durability 0; an item already damaged is lost, and stays flagged damaged.
    void SetDamage();
    void UseItem(int value) { SetDurability(Durability() - value); }
    // Full durability of the current level.
    void Repair();
    const CraftingOperation& GetRepairCostsForCurrentLevel() const;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;

protected:
    IItemStaticData& MutableStaticData() override { return _staticData; }

private:
    // Throws EngineException when the list does not cover the level.
    int FullDurabilityOfLevel(int level) const;

    ItemStaticData _staticData;
    ItemRuntimeData _runtimeData;
};

} // namespace quelvar
