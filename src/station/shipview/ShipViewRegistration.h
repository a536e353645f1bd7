#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// The ship view's assets: body part kinds and body templates.
void RegisterShipViewTypes(platform::AssetDatabase& database);

} // namespace quelvar
