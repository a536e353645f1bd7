/*
 * Stores version details beside a dictionary of named settings, in which constant and variable
 * entries are addressed separately. The accessors pass straight through to that dictionary, so it
 * decides how a missing key reads. The version details change only through Load.
 */
#pragma once

#include "core/framework/DataObject.h"
#include "core/framework/DualDictionary.h"

#include <string>

namespace quelvar::framework {

// Version numbers and named setting entries of the in-house framework.
class SettingsData : public DataObject {
public:
    int VersionId() const { return _versionId; }
    int SaveGameId() const { return _saveGameId; }
    const std::string& VersionInfo() const { return _versionInfo; }

    // Constants have getters but no setters in this class, unlike the variable entries below.
    std::optional<std::string> GetConstString(std::string_view key) const {
        return _entries.GetConstString(key);
    }
    std::int32_t GetConstInt(std::string_view key) const { return _entries.GetConstInt(key); }
    float GetConstFloat(std::string_view key) const { return _entries.GetConstFloat(key); }
    std::optional<std::string> GetVarString(std::string_view key) const { return _entries.GetVarString(key); }
    std::int32_t GetVarInt(std::string_view key) const { return _entries.GetVarInt(key); }
    float GetVarFloat(std::string_view key) const { return _entries.GetVarFloat(key); }
    void SetVarString(std::string key, std::string value) {
        _entries.SetVarString(std::move(key), std::move(value));
    }
    void SetVarInt(std::string key, std::int32_t value) { _entries.SetVarInt(std::move(key), value); }
    void SetVarFloat(std::string key, float value) { _entries.SetVarFloat(std::move(key), value); }

    // Touches the entries only; the version numbers and text keep what Load gave them.
    void ResetData() override { _entries.Reset(); }
    void Load(platform::AssetReader& reader) override;

private:
    int _versionId = 0;
    int _saveGameId = 0;
    std::string _versionInfo;
    // Holds constant and variable entries together, so its own Reset settles what happens to each
    // kind.
    DualDictionary _entries;
};

} // namespace quelvar::framework
