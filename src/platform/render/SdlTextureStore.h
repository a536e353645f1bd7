#pragma once

// Part of the SDL renderer; includes SDL.

#include "platform/render/SdlHandles.h"
#include "platform/render/Sprite.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quelvar::platform {

// The renderer's textures by id, loaded once per path.
class SdlTextureStore {
public:
    explicit SdlTextureStore(SDL_Renderer& renderer);

    // A picture larger than the renderer's textures can be is refused before
    // it is decoded (a few bytes of header can declare gigabytes of pixels).
    TextureId Load(const std::filesystem::path& path);
    // Keeps a texture made elsewhere under a new id.
    TextureId Adopt(SdlTextureHandle texture);
    // Frees an adopted texture; loaded ones and the placeholder stay.
    void Release(TextureId id);
    // None for TextureId::None or an id this store never gave.
    SDL_Texture* Find(TextureId id) const;

private:
    // Why the picture can't be used, or none.
    std::optional<std::string> RefusalOf(const std::filesystem::path& path) const;

    SDL_Renderer& _renderer;
    // The texture of id n is at n - 1; the placeholder comes first.
    std::vector<SdlTextureHandle> _textures;
    std::unordered_map<std::string, TextureId> _idsByPath;
    std::unordered_set<TextureId> _adopted;
};

} // namespace quelvar::platform
