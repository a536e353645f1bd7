#pragma once

#include "platform/json/JsonRecord.h"
#include "survival/systems/ShipSystem.h"

#include <string_view>

namespace quelvar {

// The suit's saved state.
struct RuntimeSuitData {
    int _suitLevel = 1;
    bool _isActive = true;

    QUELVAR_JSON_RECORD(RuntimeSuitData, _suitLevel, _isActive)
};

// The suit: in use, and so inactive, while an expedition is away.
class SuitData final : public ShipSystem {
public:
    static constexpr std::string_view SYSTEM_ID = "system_suit";

    void Load(platform::AssetReader& reader) override;

    int SuitLevel() const { return SystemLevel(); }
    void SetSuitLevel(int level) { SetSystemLevel(level); }

    void SetDisabledReason(const platform::LocalizedString& title,
                           const platform::LocalizedString& reason) override;

    std::string Serialize() const override { return platform::json::ToJson(_runtimeData); }
    // The record's keys overwrite the state; the others keep their values.
    void Deserialize(const std::string& jsonData) override {
        platform::json::OverwriteFrom(jsonData, _runtimeData);
    }
    void ResetData() override { _runtimeData = RuntimeSuitData(); }

protected:
    const ShipSystemSettings& Settings() const override { return _staticData; }
    int& LevelField() override { return _runtimeData._suitLevel; }
    bool& ActiveField() override { return _runtimeData._isActive; }

private:
    ShipSystemSettings _staticData;
    RuntimeSuitData _runtimeData;
};

} // namespace quelvar
