#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// The settings asset and the captain candidates.
void RegisterFrontendTypes(platform::AssetDatabase& database);

} // namespace quelvar
