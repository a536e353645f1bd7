#pragma once

#include "core/base/GuidPrefixes.h"
#include "platform/json/JsonRecord.h"
#include "survival/systems/ShipSystem.h"

#include <string_view>

namespace quelvar {

// A plain system's saved state.
struct RuntimeSimpleData {
    int _systemLevel = 1;
    bool _isActive = false;

    QUELVAR_JSON_RECORD(RuntimeSimpleData, _systemLevel, _isActive)
};

// A system with nothing but a level and an on/off state.
class SimpleSystem final : public ShipSystem {
public:
    static constexpr std::string_view PREFIX = GuidPrefixes::SIMPLE_SYSTEM;

    void Load(platform::AssetReader& reader) override;
    void OnDisable() override { Unregister(); }
    std::string GuidPrefix() const override { return std::string(PREFIX); }

    // It shows no blocked panel: a given text is only warned about.
    void SetDisabledReason(const platform::LocalizedString& title,
                           const platform::LocalizedString& reason) override;

    std::string Serialize() const override { return platform::json::ToJson(_runtimeData); }
    // The record replaces the state: a key it lacks reads as new.
    void Deserialize(const std::string& jsonData) override;
    void ResetData() override { _runtimeData = RuntimeSimpleData(); }

protected:
    const ShipSystemSettings& Settings() const override { return _staticData; }
    int& LevelField() override { return _runtimeData._systemLevel; }
    bool& ActiveField() override { return _runtimeData._isActive; }

private:
    ShipSystemSettings _staticData;
    RuntimeSimpleData _runtimeData;
};

} // namespace quelvar
