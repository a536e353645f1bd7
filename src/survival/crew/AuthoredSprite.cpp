/*
 * Keeps a sprite as its name, looks it up on each Get, and reports names as they are read to one
 * shared observer.
 */
#include "survival/crew/AuthoredSprite.h"

#include "core/content/ContentManager.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

namespace {

AuthoredSprite::ReadObserver& Observer() {
    static AuthoredSprite::ReadObserver observer;
    return observer;
}

} // namespace

void AuthoredSprite::SetReadObserver(ReadObserver observer) {
    // Replaces the observer for all sprites; reads made earlier are not reported again.
    Observer() = std::move(observer);
}

AuthoredSprite AuthoredSprite::Read(platform::AssetReader& reader, std::string_view field) {
    AuthoredSprite sprite(reader.Optional<std::string>(field));
    if (Observer() && !sprite._name.empty()) Observer()(reader, field, sprite._name);
    return sprite;
}

std::optional<platform::Sprite> AuthoredSprite::Get() const {
    if (_name.empty()) return std::nullopt;
    return ContentManager::GetSprite(_name);
}

} // namespace quelvar
