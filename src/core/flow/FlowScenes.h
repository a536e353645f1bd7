#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class Engine;
class IInput;
class SceneManager;
} // namespace platform

// The scenes from start-up to the menu and the templates of the persistent
// services. The database and the input must outlive the engine's scenes.
void RegisterFlowScenes(platform::Engine& engine, platform::AssetDatabase& assets,
                        const platform::IInput& input);

void RegisterStartupScene(platform::SceneManager& scenes);
void RegisterOpeningScene(platform::SceneManager& scenes, const platform::IInput& input);
void RegisterLoadingScene(platform::SceneManager& scenes);

} // namespace quelvar
