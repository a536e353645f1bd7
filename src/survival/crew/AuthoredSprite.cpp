#include "survival/crew/AuthoredSprite.h"

#include "core/content/ContentManager.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

AuthoredSprite AuthoredSprite::Read(platform::AssetReader& reader, std::string_view field) {
    return AuthoredSprite(reader.Optional<std::string>(field));
}

std::optional<platform::Sprite> AuthoredSprite::Get() const {
    if (_name.empty()) return std::nullopt;
    return ContentManager::GetSprite(_name);
}

} // namespace quelvar
