#pragma once

#include "platform/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

namespace quelvar {

// The graph editor's textures by path: loaded once and shared while someone holds them.
class ResourceManager {
public:
    // None for an empty path or a file that is no picture; a texture still held is reused,
    // one that is gone is loaded again.
    std::shared_ptr<platform::Texture2D> LoadTexture(const std::string& path);

private:
    std::map<std::string, std::weak_ptr<platform::Texture2D>, std::less<>> _textures;
};

} // namespace quelvar
