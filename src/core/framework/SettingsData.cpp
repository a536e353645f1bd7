/*
 * Loads the version fields, each of them optional, and hands the nested setting entries to the
 * dictionary to read.
 */
#include "core/framework/SettingsData.h"

#include "platform/assets/AssetReader.h"

namespace quelvar::framework {

void SettingsData::Load(platform::AssetReader& reader) {
    _versionId = reader.Optional<int>("_versionId");
    _saveGameId = reader.Optional<int>("_saveGameId");
    _versionInfo = reader.Optional<std::string>("_versionInfo");
    _entries.Read(*reader.Nested("_entries"));
}

} // namespace quelvar::framework
