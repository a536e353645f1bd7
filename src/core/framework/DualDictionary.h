#pragma once

#include "core/framework/VariableDictionary.h"

namespace quelvar::framework {

// Authored constants, only read at run time, beside the values that run time
// reads and writes.
class DualDictionary {
public:
    std::optional<std::string> GetConstString(std::string_view key) const {
        return _constants.GetString(key);
    }
    std::int32_t GetConstInt(std::string_view key) const { return _constants.GetInt(key); }
    float GetConstFloat(std::string_view key) const { return _constants.GetFloat(key); }

    std::optional<std::string> GetVarString(std::string_view key) const { return _values.GetString(key); }
    std::int32_t GetVarInt(std::string_view key) const { return _values.GetInt(key); }
    float GetVarFloat(std::string_view key) const { return _values.GetFloat(key); }
    void SetVarString(std::string key, std::string value) {
        _values.SetString(std::move(key), std::move(value));
    }
    void SetVarInt(std::string key, std::int32_t value) { _values.SetInt(std::move(key), value); }
    void SetVarFloat(std::string key, float value) { _values.SetFloat(std::move(key), value); }

    // Empties both levels, the authored constants included.
    void Reset() {
        _values.Clear();
        _constants.Clear();
    }

    // The authored dictionaries, objects "_values" and "_constants".
    void Read(platform::AssetReader& reader);

private:
    VariableDictionary _values;
    VariableDictionary _constants;
};

} // namespace quelvar::framework
