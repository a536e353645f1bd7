#pragma once

#include "survival/items/IItem.h"
#include "survival/items/ItemStaticData.h"

namespace quelvar {

// A supply measured in fractional units (soup, water). Part of the amount may
// be planned for today's rations; that part is never removed, only consumed.
class ConsumableRemedium final : public IItem {
public:
    static constexpr float WHOLE_CONSUMABLE_AMOUNT = 1.0f;
    static constexpr const char* UPGRADE_ERROR = "Cannot use Upgrade method in consumable object";
    static constexpr const char* DOWNGRADE_ERROR = "Cannot use Downgrade method in consumable object";

    void OnDisable() override { Unregister(); }

    const ConsumableStaticData& StaticData() const { return _staticData; }
    const ConsumableRuntimeData& RuntimeData() const { return _runtimeData; }
    ConsumableRuntimeData& RuntimeData() { return _runtimeData; }

    const IItemStaticData& BaseStaticData() const override { return _staticData; }
    const IItemRuntimeData& BaseRuntimeData() const override { return _runtimeData; }
    IItemRuntimeData& BaseRuntimeData() override { return _runtimeData; }

    void InitializeWithDefaultData() override;
    void CreateNewRuntimeData() override {
        _runtimeData = ConsumableRuntimeData();
        _wholeLocks = {};
    }
    bool IsUpgradable() const override { return false; }
    // Consumables have no levels to change: both throw EngineException.
    void Upgrade() override;
    void Downgrade() override;
    // Takes one consume ratio from the amount (which may go below 0) and from the plan.
    void Use() override;
    // A whole unit each; a release frees what a use since the lock left of it.
    void Remove() override { Remove(WHOLE_CONSUMABLE_AMOUNT); }
    void Add() override { Add(WHOLE_CONSUMABLE_AMOUNT); }
    void Lock() override;
    void Unlock() override;
    // A whole unit is free.
    bool IsLockable() const override { return CanLock(WHOLE_CONSUMABLE_AMOUNT); }

    // Capped at the maximum amount when the item has one.
    void Add(float amount);
    // Never below 0; the plan is not touched.
    void Remove(float amount);
    // Takes at most the free part and returns what it took.
    float RemoveAndGetRemovedAmount(float amount);
    bool CanLock(float amount) const;
    void Lock(float amount);
    // A release larger than the plan is ignored, not partly applied.
    void Unlock(float amount);
    // Consumes what was planned.
    void SetAmountBasedOnPlannedConsumption();
    // Throws EngineException for a level the list does not cover.
    const InfluencesList& GetInfluencesForCurrentLevel() const;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;

protected:
    IItemStaticData& MutableStaticData() override { return _staticData; }

private:
    float FreeAmount() const { return _runtimeData.Amount() - _runtimeData.PlannedConsumption(); }

    // The whole-unit locks taken since the run state was made or read, and
    // the part of the plan they still hold once uses have taken theirs.
    struct WholeLocks {
        int32_t Count = 0;
        float Held = 0;
    };

    ConsumableStaticData _staticData;
    ConsumableRuntimeData _runtimeData;
    WholeLocks _wholeLocks;
};

} // namespace quelvar
