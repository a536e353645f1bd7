#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the save events' asset type ("SaveEvent") with the database.
void RegisterSaveTypes(platform::AssetDatabase& database);

} // namespace quelvar
