/*
 * Declares the single call that registers the deck asset types.
 */
#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

void RegisterDeckTypes(platform::AssetDatabase& database);

} // namespace quelvar
