#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// The workshop screens' own assets: the duration-icon table.
void RegisterWorkshopTypes(platform::AssetDatabase& database);

} // namespace quelvar
