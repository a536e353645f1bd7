#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the data objects of the in-house framework with the database,
// each under its class name.
void RegisterFrameworkTypes(platform::AssetDatabase& database);

} // namespace quelvar
