/*
 * Looks up sprites by name in an atlas: a found rectangle is paired with the shared texture, and
 * names are listed in the map's sorted order.
 */
#include "platform/assets/bundles/SpriteAtlas.h"

namespace quelvar::platform {

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    if (IsDestroyed()) return std::nullopt;
    const auto found = _sprites.find(name);
    if (found == _sprites.end()) return std::nullopt;
    return Sprite{_texture, found->second};
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, rect] : _sprites)
        names.push_back(name);
    return names;
}

} // namespace quelvar::platform
