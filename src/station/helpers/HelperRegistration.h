/*
 * Declares the call that registers the helpers' asset types.
 */
#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

void RegisterStationHelperTypes(platform::AssetDatabase& database);

} // namespace quelvar
