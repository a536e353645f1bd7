#pragma once

#include "platform/assets/bundles/BundleAsset.h"
#include "platform/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// One texture with named sprite rectangles; its tag is its name.
class SpriteAtlas : public BundleAsset {
public:
    SpriteAtlas(std::string name, TextureId texture, std::map<std::string, Rect, std::less<>> sprites)
        : BundleAsset(std::move(name)), _texture(texture), _sprites(std::move(sprites)) {}

    const std::string& Tag() const { return Name(); }
    // None for a name it does not hold, or once the atlas is destroyed.
    std::optional<Sprite> GetSprite(std::string_view name) const;
    std::vector<std::string> SpriteNames() const;

private:
    TextureId _texture;
    std::map<std::string, Rect, std::less<>> _sprites;
};

} // namespace quelvar::platform
