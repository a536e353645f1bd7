/*
 * Replaces the image's sprite once, on Awake, and leaves it alone when the lookup finds none.
 */
#include "core/content/UseAtlasReference.h"

#include "core/content/ContentManager.h"

namespace quelvar {

void UseAtlasReference::Awake() {
    if (!_image) return;
    if (auto sprite = ContentManager::GetSprite(_spriteName)) _image->Sprite = *sprite;
}

} // namespace quelvar
