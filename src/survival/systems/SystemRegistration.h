#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// The ship systems: plain systems, the suit, the workshop and the expedition bay.
void RegisterShipSystemTypes(platform::AssetDatabase& database);

} // namespace quelvar
