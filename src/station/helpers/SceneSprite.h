#pragma once

#include "core/base/TZAsset.h"
#include "survival/crew/AuthoredSprite.h"

namespace quelvar {

// A picture to show in a slot of the scene; authored data that nothing reads yet.
class SceneSprite : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const AuthoredSprite& SpriteToBeDisplayedInSlot() const { return _spriteToBeDisplayedInSlot; }

private:
    AuthoredSprite _spriteToBeDisplayedInSlot;
};

} // namespace quelvar
