#pragma once

namespace quelvar {

// The templates of the persistent services that start-up creates.
inline constexpr const char* PAUSE_MENU_TEMPLATE = "PauseMenu";
inline constexpr const char* STORAGE_MANAGER_TEMPLATE = "StorageDataManager";
inline constexpr const char* GAME_MANAGER_TEMPLATE = "GameManager";

} // namespace quelvar
