/*
 * Adds the captain flag to the loaded property; a record without it allows the captain.
 */
#include "survival/crew/CharacterNeed.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void CharacterNeed::Load(platform::AssetReader& reader) {
    CharacterProperty::Load(reader);
    _canBeHadByCaptain = reader.Optional<bool>("_canBeHadByCaptain", true);
}

} // namespace quelvar
