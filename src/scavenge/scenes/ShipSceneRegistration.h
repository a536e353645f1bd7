#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// The ship's data-asset types.
void RegisterScavengeAssetTypes(platform::AssetDatabase& assets);
// The component types and operations the ship's scene files may name; once per process.
void RegisterShipSceneComponents();

} // namespace quelvar
