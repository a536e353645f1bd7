#pragma once

#include "core/base/TZAsset.h"
#include "platform/render/Color.h"
#include "survival/crew/AuthoredSprite.h"

namespace quelvar {

// What a wall face, a floor or a door leaf is drawn with: a tint, optionally
// with a sprite.
class Material : public TZAsset {
public:
    platform::Color Tint;
    AuthoredSprite Sprite;

    void Load(platform::AssetReader& reader) override;
};

} // namespace quelvar
