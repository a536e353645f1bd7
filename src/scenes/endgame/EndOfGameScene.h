#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class SceneManager;
} // namespace platform

// "EndOfGame": the endings, the summary and the statistics, added over "Survival".
void RegisterEndOfGameScene(platform::SceneManager& scenes, const platform::AssetDatabase& assets);

} // namespace quelvar
