#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

namespace platform {
class AssetReader;
}

namespace framework {

// The string-keyed maps the framework's data types hold.
using StringStringDictionary = std::map<std::string, std::string, std::less<>>;
using StringIntDictionary = std::map<std::string, std::int32_t, std::less<>>;
using StringFloatDictionary = std::map<std::string, float, std::less<>>;
// Text to any object; authored, read by no code of the game.
using StringObjectDictionary = std::map<std::string, std::any, std::less<>>;

// Loose named values in three independent maps: one key may hold a text, an
// int and a float at once, and each typed operation sees only its own map.
// A missing key reads as none or 0; nothing is removed but by Clear.
class VariableDictionary {
public:
    void SetString(std::string key, std::string value) {
        _stringVars.insert_or_assign(std::move(key), std::move(value));
    }
    void SetInt(std::string key, std::int32_t value) { _intVars.insert_or_assign(std::move(key), value); }
    void SetFloat(std::string key, float value) { _floatVars.insert_or_assign(std::move(key), value); }

    // Whether the key is present; the value is none or 0 when it is not.
    bool GetString(std::string_view key, std::optional<std::string>& value) const;
    bool GetInt(std::string_view key, std::int32_t& value) const;
    bool GetFloat(std::string_view key, float& value) const;

    std::optional<std::string> GetString(std::string_view key) const;
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;

    void Clear();

    // The authored entries: objects "_stringVars", "_intVars" and "_floatVars".
    void Read(platform::AssetReader& reader);

private:
    StringStringDictionary _stringVars;
    StringIntDictionary _intVars;
    StringFloatDictionary _floatVars;
};

} // namespace framework
} // namespace quelvar
