/*
 * Fills unlocks, profiles and their collections from an asset reader. Plain fields are optional,
 * so an unlock without flags comes out enabled and still locked, while links to other data objects
 * go through the reader's reference calls.
 */
#include "core/framework/ProfileData.h"

#include "platform/assets/AssetReader.h"

namespace quelvar::framework {

void UnlockData::Load(platform::AssetReader& reader) {
    _id = reader.Optional<std::string>("_id");
    _enabled = reader.Optional<bool>("_enabled", true);
    _unlocked = reader.Optional<bool>("_unlocked", false);
}

void ProfileData::Load(platform::AssetReader& reader) {
    _playerGameId = reader.Optional<std::string>("_playerGameId");
    _playerSystemId = reader.Optional<std::string>("_playerSystemId");
    reader.Reference("_stats", _stats);
    // An absent or null field leaves the map alone. Authored keys replace equal ones, and keys
    // already held but not authored stay.
    if (const auto* values = reader.Field("_values"); values && values->is_object()) {
        for (const auto& [key, value] : values->items())
            _values[key] = value;
    } else if (values && !values->is_null()) {
        reader.Error("_values", "must be an object");
    }
    reader.ReferenceList("_unlocks", _unlocks);
}

void UnlockCollectionData::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_unlocks", _unlocks);
}

void ProfileCollectionData::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_profiles", _profiles);
}

} // namespace quelvar::framework
