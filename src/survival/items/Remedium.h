#pragma once

#include "survival/items/IItem.h"
#include "survival/items/ItemStaticData.h"

#include <algorithm>

namespace quelvar {

// A single-use remedy (a medical kit): owned or not, used up at once.
class Remedium final : public IItem {
public:
    const RemediumStaticData& StaticData() const { return _staticData; }
    const IItemRuntimeData& RuntimeData() const { return _runtimeData; }
    IItemRuntimeData& RuntimeData() { return _runtimeData; }

    const IItemStaticData& BaseStaticData() const override { return _staticData; }
    const IItemRuntimeData& BaseRuntimeData() const override { return _runtimeData; }
    IItemRuntimeData& BaseRuntimeData() override { return _runtimeData; }

    void InitializeWithDefaultData() override;
    void CreateNewRuntimeData() override { _runtimeData = IItemRuntimeData(); }
    bool IsUpgradable() const override;
    void Upgrade() override { _runtimeData.SetLevel(_runtimeData.Level() + 1); }
    // Levels start at 1.
    void Downgrade() override { _runtimeData.SetLevel(std::max(_runtimeData.Level() - 1, 1)); }
    void Use() override { _runtimeData.SetIsAvailable(false); }
    void Remove() override { _runtimeData.SetIsAvailable(false); }
    // A remedy not owned comes back in its starting state.
    void Add() override;
    // Throws EngineException for a level the list does not cover.
    const InfluencesList& GetInfluencesForCurrentLevel() const;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;

protected:
    IItemStaticData& MutableStaticData() override { return _staticData; }

private:
    RemediumStaticData _staticData;
    IItemRuntimeData _runtimeData;
};

} // namespace quelvar
