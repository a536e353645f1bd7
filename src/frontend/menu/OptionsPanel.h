#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
} // namespace platform

class MenuManager;
class OptionsManager;
class SettingsSO;

// The main menu's options screen and its key-remapping screen, hidden until the menu's "Options"
// button opens them. Settings come from content/scenes/Menu.json.
OptionsManager& BuildOptionsPanel(platform::Scene& scene, const platform::AssetDatabase& assets,
                                  SettingsSO* settings, MenuManager& manager);

} // namespace quelvar
