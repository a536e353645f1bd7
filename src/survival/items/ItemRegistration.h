#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the item and resource asset kinds under their type names.
void RegisterItemTypes(platform::AssetDatabase& database);

} // namespace quelvar
