#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class TemplateRegistry;
} // namespace platform

inline constexpr const char* PAUSE_MENU_TEMPLATE = "PauseMenu";
inline constexpr const char* STORAGE_MANAGER_TEMPLATE = "StorageDataManager";
inline constexpr const char* GAME_MANAGER_TEMPLATE = "GameManager";

// The templates ManagerSpawners creates the persistent services from:
// "PauseMenu", "StorageDataManager" (over every save event of the database)
// and "GameManager" (with its loading manager, bundle storage, content
// manager, click catcher and loading curtain). The database must outlive them.
void RegisterManagerTemplates(platform::TemplateRegistry& templates, platform::AssetDatabase& assets);

} // namespace quelvar
