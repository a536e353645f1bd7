/*
 * Gives the asset database three pairs of type name and C++ class. The names are literals, so
 * renaming a class leaves its registered name unchanged.
 */
#include "core/content/ContentRegistration.h"

#include "core/content/AvailableContentsPacks.h"
#include "core/content/SpriteAtlasManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/render/PostProcess.h"

namespace quelvar {

void RegisterContentTypes(platform::AssetDatabase& database) {
    database.RegisterType<AvailableContentsPacks>("AvailableContentsPacks");
    database.RegisterType<SpriteAtlasManager>("SpriteAtlasManager");
    database.RegisterType<platform::PostProcessProfile>("PostProcessProfile");
}

} // namespace quelvar
