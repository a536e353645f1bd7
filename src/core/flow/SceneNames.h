#pragma once

// Scene names the flow itself depends on; the game manager's targets are
// settings of its own (GameManager::Settings).
namespace quelvar::SceneNames {

inline constexpr const char* STARTUP = "Startup";
inline constexpr const char* OPENING = "Opening";
inline constexpr const char* LOADING = "Loading";
inline constexpr const char* MENU = "Menu";
inline constexpr const char* SURVIVAL = "Survival";
inline constexpr const char* SCAVENGE = "Scavenge_start";
inline constexpr const char* END_SCENE = "EndScene";
inline constexpr const char* END_OF_GAME = "EndOfGame";
inline constexpr const char* DEVELOPER_MENU = "DeveloperMenu";

} // namespace quelvar::SceneNames
