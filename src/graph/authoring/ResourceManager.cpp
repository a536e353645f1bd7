/*
 * Finds a texture by path and reads the file only when no live copy is cached; the map holds weak
 * pointers, so it keeps no texture alive.
 */
#include "graph/authoring/ResourceManager.h"

#include "platform/files/Files.h"

namespace quelvar {

std::shared_ptr<platform::Texture2D> ResourceManager::LoadTexture(const std::string& path) {
    if (path.empty()) return nullptr;
    if (const auto cached = _textures.find(path); cached != _textures.end()) {
        if (auto texture = cached->second.lock()) return texture;
        // The expired entry must go, because emplace below would not replace it.
        _textures.erase(cached);
    }
    const auto bytes = platform::files::ReadFile(path);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<platform::Texture2D>(0, 0);
    if (!texture->LoadImage(*bytes)) return nullptr;
    _textures.emplace(path, texture);
    return texture;
}

} // namespace quelvar
