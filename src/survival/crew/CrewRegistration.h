#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the crew's asset kinds under their type names.
void RegisterCrewTypes(platform::AssetDatabase& database);

} // namespace quelvar
