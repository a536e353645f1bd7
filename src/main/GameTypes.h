#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
} // namespace platform

// Every asset type and node class of the game, before its content is loaded.
void RegisterGameTypes(platform::AssetDatabase& assets);

} // namespace quelvar
