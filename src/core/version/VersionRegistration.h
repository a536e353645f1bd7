#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers "GameVersion" and "GuidManagerSettings" with the database.
void RegisterVersionTypes(platform::AssetDatabase& database);

} // namespace quelvar
