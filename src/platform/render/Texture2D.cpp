/*
 * Keeps an RGB picture in memory with its bottom row first and converts it to and from top-down
 * RGBA pictures. LoadImage decodes into such a picture and passes it to ReadPixels, which flips
 * the rows and drops alpha; Pixels32 and ToPicture go the other way. Changing the pixels doesn't
 * touch an earlier upload, so Apply has to be called again to show them.
 */
#include "platform/render/Texture2D.h"

#include "platform/errors/EngineException.h"
#include "platform/render/IRenderer.h"
#include "platform/render/SdlHandles.h"

#include <SDL_image.h>

#include <cstring>
#include <string>

namespace quelvar::platform {

namespace {

size_t PixelCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

} // namespace

Texture2D::Texture2D(int width, int height)
    : _width(width), _height(height), _rgb(PixelCount(width, height) * 3, 0) {}

Texture2D::~Texture2D() {
    ReleaseUpload();
}

void Texture2D::LoadRawData(std::string_view bytes) {
    // The copy below trusts this check: a 4x2 texture takes exactly 24 bytes.
    if (bytes.size() != _rgb.size())
        throw EngineException("Raw texture data of " + std::to_string(bytes.size()) +
                              " bytes does not fit a " + std::to_string(_width) + "x" +
                              std::to_string(_height) + " RGB24 texture");
    std::memcpy(_rgb.data(), bytes.data(), bytes.size());
}

void Texture2D::ReadPixels(const PixelBuffer& picture) {
    if (picture.Width != _width || picture.Height != _height ||
        picture.Rgba.size() != PixelCount(_width, _height) * 4)
        throw EngineException("A picture of another size cannot be read into the texture");
    for (int row = 0; row < _height; ++row) {
        // Flips the rows: with a height of 4, the texture's row 0 comes from the picture's row 3.
        const auto* from = &picture.Rgba[PixelCount(_width, _height - 1 - row) * 4];
        auto* to = &_rgb[PixelCount(_width, row) * 3];
        for (int x = 0; x < _width; ++x, from += 4, to += 3) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

bool Texture2D::LoadImage(std::string_view encoded) {
    // The final 1 makes SDL_image close the stream itself, also when decoding fails.
    SdlSurfaceHandle decoded(
        IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
    if (!decoded) return false;
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, the order ReadPixels
    // expects.
    SdlSurfaceHandle rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    PixelBuffer picture{rgba->w, rgba->h, {}};
    picture.Rgba.resize(PixelCount(rgba->w, rgba->h) * 4);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&picture.Rgba[PixelCount(rgba->w, row) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    // Nothing is changed until decoding has succeeded, so a failed load keeps the old picture. The
    // new size must be in place before ReadPixels, which throws on a mismatch.
    _width = picture.Width;
    _height = picture.Height;
    _rgb.assign(PixelCount(_width, _height) * 3, 0);
    ReadPixels(picture);
    return true;
}

std::vector<std::uint8_t> Texture2D::Pixels32() const {
    std::vector<std::uint8_t> rgba(PixelCount(_width, _height) * 4);
    for (size_t from = 0, to = 0; from < _rgb.size(); from += 3, to += 4) {
        rgba[to] = _rgb[from];
        rgba[to + 1] = _rgb[from + 1];
        rgba[to + 2] = _rgb[from + 2];
        rgba[to + 3] = 255;
    }
    return rgba;
}

PixelBuffer Texture2D::ToPicture() const {
    PixelBuffer picture{_width, _height, {}};
    picture.Rgba.resize(PixelCount(_width, _height) * 4);
    const auto bottomUp = Pixels32();
    // Pixels32 keeps the bottom row first, so the rows are flipped here.
    for (int row = 0; row < _height; ++row)
        std::memcpy(&picture.Rgba[PixelCount(_width, row) * 4],
                    &bottomUp[PixelCount(_width, _height - 1 - row) * 4], static_cast<size_t>(_width) * 4);
    return picture;
}

TextureId Texture2D::Apply() {
    // Also resets the id, so without an active renderer the result is TextureId::None rather than
    // a stale id.
    ReleaseUpload();
    auto* renderer = ActiveRenderer();
    if (!renderer) return _id;
    _id = renderer->CreateTexture(ToPicture());
    return _id;
}

void Texture2D::ReleaseUpload() {
    if (_id == TextureId::None) return;
    // With no active renderer there is nobody to ask, and the id is just forgotten.
    if (auto* renderer = ActiveRenderer()) renderer->DestroyTexture(_id);
    _id = TextureId::None;
}

} // namespace quelvar::platform
