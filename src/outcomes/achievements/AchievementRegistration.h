/*
 * Declares the single call that registers the achievement asset types.
 */
#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

void RegisterAchievementTypes(platform::AssetDatabase& database);

} // namespace quelvar
