#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
} // namespace platform

// The captain's room of the station scene: each captain's keepsake, hung when the run's
// captain is the one it belongs to.
void BuildCaptainsRoom(platform::Scene& scene, const platform::AssetDatabase& assets);

} // namespace quelvar
