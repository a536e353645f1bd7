/*
 * Reads a body part kind from its asset: the id is required, while a missing flag falls back to
 * false.
 */
#include "station/shipview/BodyPartType.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void BodyPartType::Load(platform::AssetReader& reader) {
    _id = reader.Required<std::string>("_id");
    _name = reader.Optional<std::string>("_name");
    _isMandatory = reader.Optional<bool>("_isMandatory", false);
    _multipleActiveAllowed = reader.Optional<bool>("_multipleActiveAllowed", false);
}

} // namespace quelvar
