/*
 * Declares the call that registers the sharing types with an asset database.
 */
#pragma once

namespace quelvar::platform {
class AssetDatabase;
}

namespace quelvar::sharing {

void RegisterSharingTypes(platform::AssetDatabase& database);

} // namespace quelvar::sharing
