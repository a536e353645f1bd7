/*
 * Finds the pixels behind a sprite by way of the file its texture was loaded from. NoteTextureFile
 * must have recorded the texture's file first; PicturePixels then looks that file up, decodes it
 * on the first request and cuts out the sprite's source rectangle. The table of files and the
 * decoded pictures live in function statics, and decoded pictures stay in memory for later
 * requests.
 */
#include "platform/render/PicturePixels.h"

#include "platform/log/Log.h"
#include "platform/render/SdlHandles.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace quelvar::platform {

namespace {

std::map<TextureId, std::filesystem::path>& TextureFiles() {
    static std::map<TextureId, std::filesystem::path> files;
    return files;
}

// Decoded files, none for one that cannot be decoded.
std::map<std::filesystem::path, std::shared_ptr<const PixelBuffer>>& DecodedFiles() {
    static std::map<std::filesystem::path, std::shared_ptr<const PixelBuffer>> decoded;
    return decoded;
}

std::shared_ptr<const PixelBuffer> Decode(const std::filesystem::path& file) {
    const SdlSurfaceHandle decoded(IMG_Load(file.c_str()));
    // RGBA32 gives the byte order R, G, B, A that PixelBuffer expects. After a failed load nothing
    // is converted, so SDL's error text is still the loader's.
    const SdlSurfaceHandle rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                        : nullptr);
    if (!rgba) {
        Log::Warning("The picture {0} cannot be read for hit tests: {1}", file.string(), SDL_GetError());
        return nullptr;
    }
    auto pixels = std::make_shared<PixelBuffer>(PixelBuffer{rgba->w, rgba->h, {}});
    const auto rowBytes = static_cast<size_t>(rgba->w) * 4;
    pixels->Rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    // Copied row by row because a surface's pitch may be larger than its width times four, while
    // PixelBuffer has no padding.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&pixels->Rgba[rowBytes * static_cast<size_t>(row)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    rowBytes);
    return pixels;
}

std::shared_ptr<const PixelBuffer> FilePixels(const std::filesystem::path& file) {
    auto& decoded = DecodedFiles();
    const auto found = decoded.find(file);
    if (found != decoded.end()) return found->second;
    // A failed decode is stored as null too, so a broken file is neither read nor logged again.
    return decoded.emplace(file, Decode(file)).first->second;
}

} // namespace

void NoteTextureFile(TextureId texture, const std::filesystem::path& file) {
    // Placeholder is shared by every load that failed, so no single file could stand for it.
    if (texture == TextureId::None || texture == TextureId::Placeholder) return;
    TextureFiles()[texture] = file;
}

std::shared_ptr<const PixelBuffer> PicturePixels(const Sprite& sprite) {
    const auto file = TextureFiles().find(sprite.Texture);
    if (file == TextureFiles().end()) return nullptr;
    auto whole = FilePixels(file->second);
    // Without a source rectangle the caller shares the cached picture itself; nothing is copied.
    if (!whole || !sprite.Source) return whole;
    // The source rectangle, cut to the picture.
    const auto& source = *sprite.Source;
    const int left = std::clamp(static_cast<int>(std::lround(source.X)), 0, whole->Width);
    const int top = std::clamp(static_cast<int>(std::lround(source.Y)), 0, whole->Height);
    // The far edge is rounded, not the width: X 1.4 with width 2.3 runs from 1 to 4. Using left as
    // the lower limit keeps the size from going negative.
    const int right = std::clamp(static_cast<int>(std::lround(source.X + source.Width)), left, whole->Width);
    const int bottom =
        std::clamp(static_cast<int>(std::lround(source.Y + source.Height)), top, whole->Height);
    auto cut = std::make_shared<PixelBuffer>(PixelBuffer{right - left, bottom - top, {}});
    const auto rowBytes = static_cast<size_t>(cut->Width) * 4;
    cut->Rgba.resize(rowBytes * static_cast<size_t>(cut->Height));
    for (int row = 0; row < cut->Height; ++row)
        std::memcpy(&cut->Rgba[rowBytes * static_cast<size_t>(row)],
                    &whole->Rgba[(static_cast<size_t>(top + row) * static_cast<size_t>(whole->Width) +
                                  static_cast<size_t>(left)) *
                                 4],
                    rowBytes);
    return cut;
}

} // namespace quelvar::platform
