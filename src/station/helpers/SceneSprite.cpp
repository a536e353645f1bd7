/*
 * Fills the sprite from the asset's field of the same name.
 */
#include "station/helpers/SceneSprite.h"

namespace quelvar {

void SceneSprite::Load(platform::AssetReader& reader) {
    _spriteToBeDisplayedInSlot = AuthoredSprite::Read(reader, "SpriteToBeDisplayedInSlot");
}

} // namespace quelvar
