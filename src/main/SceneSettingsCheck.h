#pragma once

#include "ContentCheckReport.h"

#include <filesystem>

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Builds every registered scene once, headless, as the game builds it, hearing which
// settings of content/scenes each component asks for. Findings: what the builds log about
// a scene file (a guid naming nothing, or an asset of another type), keys nothing reads,
// settings whose absence drops what the game should show, scene names naming no registered
// scene, and ship scenes whose names the storage cannot tell from the others.
void CheckSceneSettings(const std::filesystem::path& contentDir, platform::AssetDatabase& database,
                        ContentCheckReport& report);

} // namespace quelvar
