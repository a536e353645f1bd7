/*
 * Binds the version and identifier settings classes to the type names under which the asset
 * database knows them.
 */
#include "core/version/VersionRegistration.h"

#include "core/version/GameVersion.h"
#include "core/version/GuidManagerSettings.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterVersionTypes(platform::AssetDatabase& database) {
    database.RegisterType<GameVersion>("GameVersion");
    database.RegisterType<GuidManagerSettings>("GuidManagerSettings");
}

} // namespace quelvar
