/*
 * Loads the texts and icon shared by crew properties; the Load overrides of needs and statuses
 * call it first.
 */
#include "survival/crew/CharacterProperty.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void CharacterProperty::Load(platform::AssetReader& reader) {
    _name.Term = reader.Optional<std::string>("_name");
    _description.Term = reader.Optional<std::string>("_description");
    _icon = AuthoredSprite::Read(reader, "_icon");
}

} // namespace quelvar
