#pragma once

#include "platform/render/PixelBuffer.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// An RGB24 texture held in memory, rows bottom-up as the frame files store them.
// Apply hands it to the active renderer for display; main thread only.
class Texture2D {
public:
    Texture2D(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    // R, G, B per pixel, bottom row first.
    std::span<const std::uint8_t> RawData() const { return _rgb; }
    // Throws EngineException when the byte count is not width x height x 3.
    void LoadRawData(std::string_view bytes);
    // Copies a picture of the texture's size (rows top-down, RGBA); throws
    // EngineException on another size.
    void ReadPixels(const PixelBuffer& picture);
    // Decodes a PNG or JPEG file's bytes, taking the image's size; false when they
    // are no image.
    bool LoadImage(std::string_view encoded);
    // R, G, B, A (255) per pixel, bottom row first.
    std::vector<std::uint8_t> Pixels32() const;
    // The same pixels as a picture, rows top-down.
    PixelBuffer ToPicture() const;

    // Uploads the pixels to the active renderer (replacing an earlier upload), for previews.
    TextureId Apply();
    TextureId Id() const { return _id; }

private:
    void ReleaseUpload();

    int _width;
    int _height;
    std::vector<std::uint8_t> _rgb;
    TextureId _id = TextureId::None;
};

} // namespace quelvar::platform
