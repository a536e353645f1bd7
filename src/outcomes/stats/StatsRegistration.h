#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the lifetime statistics asset ("GlobalStats") with the database.
void RegisterStatsTypes(platform::AssetDatabase& database);

} // namespace quelvar
