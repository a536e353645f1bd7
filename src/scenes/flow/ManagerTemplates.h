#pragma once

#include "core/flow/ManagerTemplateNames.h"

namespace quelvar {

namespace platform {
class AssetDatabase;
class TemplateRegistry;
} // namespace platform

// The templates ManagerSpawners creates the persistent services from:
// "PauseMenu", "StorageDataManager" (over every save event of the database)
// and "GameManager" (with its loading manager, bundle storage, content
// manager, click catcher and loading curtain). The database must outlive them.
void RegisterManagerTemplates(platform::TemplateRegistry& templates, platform::AssetDatabase& assets);

} // namespace quelvar
