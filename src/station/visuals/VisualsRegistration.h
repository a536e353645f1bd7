/*
 * Declares the registration of the visuals types with an asset database.
 */
#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

void RegisterVisualsTypes(platform::AssetDatabase& database);

} // namespace quelvar
