/*
 * Declares the call that registers the end-game asset types.
 */
#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

void RegisterEndGameTypes(platform::AssetDatabase& database);

} // namespace quelvar
