/*
 * Registers SceneSprite with the asset database under the name its assets are known by.
 */
#include "station/helpers/HelperRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "station/helpers/SceneSprite.h"

namespace quelvar {

void RegisterStationHelperTypes(platform::AssetDatabase& database) {
    database.RegisterType<SceneSprite>("SceneSprite");
}

} // namespace quelvar
