#include "survival/expeditions/ExpeditionThreat.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void ExpeditionThreat::Load(platform::AssetReader& reader) {
    auto staticData = reader.Nested("_staticData");
    _staticData.Id = staticData->Optional<std::string>("_id");
    _staticData.Icon = AuthoredSprite::Read(*staticData, "_icon");
    _staticData.Name.Term = staticData->Optional<std::string>("_name");
    _staticData.Description.Term = staticData->Optional<std::string>("_description");
    _staticData.Enabled = staticData->Optional<bool>("_enabled", true);
    _runtimeEnabled = reader.Nested("_runtimeData")->Optional<bool>("_enabled", true);
}

} // namespace quelvar
