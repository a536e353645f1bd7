/*
 * Reads and looks up texts, ints and floats, each kind in a map of its own. Authored entries pass
 * a type check before they are stored, so a wrong one is reported and the others still load. The
 * getters that return a value build on those that report presence, so both forms share one default
 * for a missing key.
 */
#include "core/framework/VariableDictionary.h"

#include "platform/assets/AssetReader.h"

#include <limits>

namespace quelvar::framework {

namespace {

// Writes nothing when the key is missing, so callers set the default beforehand. The maps compare
// with std::less<>, which lets find take the view without building a string.
template <typename Map> bool Lookup(const Map& map, std::string_view key, typename Map::mapped_type& value) {
    const auto found = map.find(key);
    if (found == map.end()) return false;
    value = found->second;
    return true;
}

// The pointer is never read: its type alone selects the overload, so that ReadMap gets the check
// that fits its value type.
bool IsEntryOf(const nlohmann::ordered_json& value, const std::string*) {
    return value.is_string();
}
bool IsEntryOf(const nlohmann::ordered_json& value, const std::int32_t*) {
    // Compared as 64 bits, so 2147483648 is refused instead of being cut down to an int. 3.0 is
    // refused too, because the parser holds it as a floating-point number.
    return value.is_number_integer() &&
           value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}
bool IsEntryOf(const nlohmann::ordered_json& value, const float*) {
    // Whole numbers count as well: an authored 2 reads as 2.0.
    return value.is_number();
}

// Reads one authored map, reporting entries of another type by their key.
template <typename V>
void ReadMap(platform::AssetReader& reader, std::string_view field,
             std::map<std::string, V, std::less<>>& map) {
    const auto* record = reader.Field(field);
    // An absent field is no error and leaves the map unchanged.
    if (!record) return;
    if (!record->is_object()) {
        reader.Error(field, "must be an object");
        return;
    }
    for (const auto& [key, value] : record->items()) {
        if (!IsEntryOf(value, static_cast<const V*>(nullptr))) {
            // A text under "lives" in "_intVars" is reported as "_intVars.lives", and the loop
            // goes on with the next entry.
            reader.Error(std::string(field) + "." + key, "has the wrong type");
            continue;
        }
        // Replaces an equal key; keys already in the map but not authored survive, since nothing
        // clears it first.
        map.insert_or_assign(key, value.template get<V>());
    }
}

} // namespace

bool VariableDictionary::GetString(std::string_view key, std::optional<std::string>& value) const {
    std::string found;
    const bool present = Lookup(_stringVars, key, found);
    value = present ? std::optional<std::string>(std::move(found)) : std::nullopt;
    return present;
}

bool VariableDictionary::GetInt(std::string_view key, std::int32_t& value) const {
    // Set before the lookup, or a missing key would leave the caller's old value in place.
    value = 0;
    return Lookup(_intVars, key, value);
}

bool VariableDictionary::GetFloat(std::string_view key, float& value) const {
    value = 0;
    return Lookup(_floatVars, key, value);
}

std::optional<std::string> VariableDictionary::GetString(std::string_view key) const {
    std::optional<std::string> value;
    GetString(key, value);
    return value;
}

std::int32_t VariableDictionary::GetInt(std::string_view key) const {
    std::int32_t value = 0;
    GetInt(key, value);
    return value;
}

float VariableDictionary::GetFloat(std::string_view key) const {
    float value = 0;
    GetFloat(key, value);
    return value;
}

void VariableDictionary::Clear() {
    _stringVars.clear();
    _intVars.clear();
    _floatVars.clear();
}

void VariableDictionary::Read(platform::AssetReader& reader) {
    ReadMap(reader, "_stringVars", _stringVars);
    ReadMap(reader, "_intVars", _intVars);
    ReadMap(reader, "_floatVars", _floatVars);
}

} // namespace quelvar::framework
