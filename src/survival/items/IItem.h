#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "survival/items/IItemRuntimeData.h"
#include "survival/items/IItemStaticData.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

class SaveEvent;

// An item the crew can own: authored static data, saved run state, and the
// operations through which every part of the game has, uses, reserves and
// loses it. Also the answer to "ITEM_NAME" in texts while registered.
class IItem : public TZAsset, public ISaveable {
public:
    static constexpr std::string_view ITEM_NAME = "ITEM_NAME";

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }

    std::optional<std::string> GetParameterValue(std::string_view parameter) const;
    virtual const IItemStaticData& BaseStaticData() const = 0;
    virtual const IItemRuntimeData& BaseRuntimeData() const = 0;
    virtual IItemRuntimeData& BaseRuntimeData() = 0;
    // The starting state of a run.
    virtual void InitializeWithDefaultData();
    virtual void CreateNewRuntimeData() = 0;
    virtual bool IsUpgradable() const = 0;
    // Checks nothing; callers ask IsUpgradable first.
    virtual void Upgrade() = 0;
    virtual void Downgrade() = 0;
    virtual void Use() = 0;
    virtual void Remove() = 0;
    virtual void Add() = 0;
    virtual void Lock() { BaseRuntimeData().SetLock(true); }
    virtual void Unlock() { BaseRuntimeData().SetLock(false); }
    virtual bool IsLockable() const { return !BaseRuntimeData().Lock(); }
    virtual bool IsDamaged() const { return false; }

    const std::string& ItemId() const { return BaseStaticData().ItemId(); }
    // The first weight; logs and throws EngineException for an item without weights.
    int BaseWeight() const;
    const CraftingOperation& GetCreateCost() const { return BaseStaticData().CreateCost(); }
    // Throws EngineException when the list does not cover the level.
    const CraftingOperation& GetUpgradeCostForCurrentLevel() const;
    // The current level's cost, lasting at most as long as recycling at level 1.
    CraftingOperation GetRecyclingCostForCurrentLevel() const;
    bool IsMaxLevel() const { return BaseRuntimeData().Level() == BaseStaticData().MaxLevel(); }

    void RegisterToLocalization();
    void UnregisterFromLocalization();

    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { InitializeWithDefaultData(); }

protected:
    // The static data of the kind, read by the kind.
    virtual IItemStaticData& MutableStaticData() = 0;
    // The translated name, for messages.
    std::string DisplayName() const;

private:
    SaveEvent* _saveEvent = nullptr;
};

} // namespace quelvar
