#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers "RationingData" and "RationingListenerList" with the database.
void RegisterRationingTypes(platform::AssetDatabase& database);

} // namespace quelvar
