#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class SceneManager;
} // namespace platform

// The main menu, "Menu": its controller over the assets that
// content/scenes/Menu.json names by guid, the run buttons, the captain panel,
// the exit prompt, the options' volumes, language and gamma, and the version
// label. The database must outlive the engine's scenes.
void RegisterMenuScene(platform::SceneManager& scenes, const platform::AssetDatabase& assets);

} // namespace quelvar
