#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the survival reference registry's asset kind.
void RegisterRegistryTypes(platform::AssetDatabase& database);

} // namespace quelvar
