/*
 * Declares the call that registers the lamps' asset types.
 */
#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

void RegisterLampsTypes(platform::AssetDatabase& database);

} // namespace quelvar
