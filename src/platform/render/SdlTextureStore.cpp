/*
 * Owns the renderer's textures and gives them out by id, where an id is the texture's position
 * plus one. Load remembers its result per path, while Adopt takes a finished texture that Release
 * may free later. Slots are emptied but not removed, so the ids after them stay valid. Find turns
 * an id back into a texture.
 */
#include "platform/render/SdlTextureStore.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/render/PngHeader.h"

#include <SDL_image.h>

#include <array>

namespace quelvar::platform {

namespace {

// A magenta and black checkerboard, stretched without smoothing.
SdlTextureHandle CreatePlaceholder(SDL_Renderer& renderer) {
    constexpr Uint32 MAGENTA = 0xFFFF00FF;
    constexpr Uint32 BLACK = 0xFF000000;
    std::array<Uint32, 4> pixels = {MAGENTA, BLACK, BLACK, MAGENTA};
    // The surface borrows the array instead of copying it, so the array must outlive the surface.
    // The texture has its own copy.
    SdlSurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 2, 2, 32, 2 * sizeof(Uint32),
                                                                SDL_PIXELFORMAT_ARGB8888));
    SdlTextureHandle texture(surface ? SDL_CreateTextureFromSurface(&renderer, surface.get()) : nullptr);
    if (!texture) throw EngineException(std::string("Placeholder texture failed: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

// The software renderer states no limit; no GPU takes more than this.
constexpr int FALLBACK_TEXTURE_LIMIT = 16384;

} // namespace

std::optional<std::string> SdlTextureStore::RefusalOf(const std::filesystem::path& path) const {
    const auto size = PngSizeOfFile(path);
    // Without a readable PNG size there is nothing to judge, so the file goes on to the decoder,
    // which reports its own error.
    if (!size) return std::nullopt;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&_renderer, &info) != 0) info = {};
    const int maxWidth = info.max_texture_width > 0 ? info.max_texture_width : FALLBACK_TEXTURE_LIMIT;
    const int maxHeight = info.max_texture_height > 0 ? info.max_texture_height : FALLBACK_TEXTURE_LIMIT;
    if (size->Width <= static_cast<std::uint32_t>(maxWidth) &&
        size->Height <= static_cast<std::uint32_t>(maxHeight))
        return std::nullopt;
    return Log::Format("it is {0}x{1} pixels, larger than the renderer's {2}x{3}", size->Width, size->Height,
                       maxWidth, maxHeight);
}

SdlTextureStore::SdlTextureStore(SDL_Renderer& renderer) : _renderer(renderer) {
    // Has to be the first texture stored, as TextureId::Placeholder is 1 and so means index 0.
    _textures.push_back(CreatePlaceholder(renderer));
}

TextureId SdlTextureStore::Load(const std::filesystem::path& path) {
    const std::string key = path.string();
    if (auto known = _idsByPath.find(key); known != _idsByPath.end()) return known->second;
    TextureId id = TextureId::Placeholder;
    if (const auto refusal = RefusalOf(path)) {
        Log::Warning("Texture \"{0}\" could not be loaded: {1}", key, *refusal);
    } else if (SdlTextureHandle texture{IMG_LoadTexture(&_renderer, key.c_str())}) {
        _textures.push_back(std::move(texture));
        // Taken after the push: with only the placeholder stored, the new texture lands at index 1
        // and gets id 2.
        id = static_cast<TextureId>(_textures.size());
    } else {
        Log::Warning("Texture \"{0}\" could not be loaded: {1}", key, IMG_GetError());
    }
    // Failures are remembered as the placeholder too, so a bad path is tried and warned about
    // once.
    _idsByPath.emplace(key, id);
    return id;
}

TextureId SdlTextureStore::Adopt(SdlTextureHandle texture) {
    _textures.push_back(std::move(texture));
    const auto id = static_cast<TextureId>(_textures.size());
    _adopted.insert(id);
    return id;
}

void SdlTextureStore::Release(TextureId id) {
    // Ids that were loaded, already released or never given aren't in the set, so releasing them
    // does nothing.
    if (_adopted.erase(id) == 0) return;
    _textures[static_cast<size_t>(id) - 1].reset();
}

SDL_Texture* SdlTextureStore::Find(TextureId id) const {
    const auto index = static_cast<size_t>(id);
    // None is 0 and fails the lower bound; a released id passes both bounds but finds an empty
    // slot, so it gives null as well.
    return index >= 1 && index <= _textures.size() ? _textures[index - 1].get() : nullptr;
}

} // namespace quelvar::platform
