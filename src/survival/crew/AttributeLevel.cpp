/*
 * Builds a level from its authored record; sprites are kept by name and looked up only when asked
 * for.
 */
#include "survival/crew/AttributeLevel.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

AttributeLevel AttributeLevel::Read(platform::AssetReader& reader) {
    AttributeLevel level;
    const auto range = reader.Nested("_range");
    // Both bounds come from the nested reader, the other fields from the outer one.
    level._range = SRange(range->Optional<float>("Min"), range->Optional<float>("Max"));
    level._icon = AuthoredSprite::Read(reader, "_icon");
    level._teamIcon = AuthoredSprite::Read(reader, "_teamIcon");
    level._name.Term = reader.Optional<std::string>("_name");
    level._scavengeValue = reader.Optional<float>("_scavengeValue");
    return level;
}

} // namespace quelvar
