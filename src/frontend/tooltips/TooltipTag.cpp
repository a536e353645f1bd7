/*
 * Reads the tag's own name, which the asset may leave out.
 */
#include "frontend/tooltips/TooltipTag.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void TooltipTag::Load(platform::AssetReader& reader) {
    _name = reader.Optional<std::string>("_name");
}

} // namespace quelvar
