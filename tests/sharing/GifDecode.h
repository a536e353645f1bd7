/*
 * Turns GIF bytes back into pixels with giflib, and builds source frames for an encoder to work
 * on. DecodeGif reads the image from memory, draws its frames in order on one canvas and keeps a
 * copy of the canvas after each. MakeFrame and SolidFrame produce the input side. Both sides use
 * the packed colours of PackRgb with rows counted from the top, although a GifFrame stores its
 * bottom row first.
 */
#pragma once

#include "sharing/gif/GifFrame.h"

#include <gif_lib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quelvar::sharing::testing {

// An image decoded by giflib and composited the way a viewer shows it with
// disposal 1: each frame is drawn over what the frames before it left,
// skipping pixels of its transparent index.
struct DecodedGif {
    int Width = 0;
    int Height = 0;
    // giflib's error code, or 0 when decoding went through. After an error the vectors below are
    // empty.
    int Error = 0;
    std::array<std::uint8_t, 768> GlobalPalette{};
    // Per frame: packed R, G, B per pixel, rows top-down, as shown.
    std::vector<std::vector<std::uint32_t>> Shown;
    std::vector<int> TransparentIndexes;
    std::vector<std::vector<std::uint8_t>> Rasters;
};

// Each part must lie in 0 to 255: nothing is masked, so a larger one would run into its neighbour.
// PackRgb(200, 40, 40) is 0xC82828.
inline std::uint32_t PackRgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

inline DecodedGif DecodeGif(const std::string& bytes) {
    struct Reader {
        const std::string* Bytes;
        size_t Offset = 0;
    } reader{&bytes};
    // giflib takes a plain function pointer, so the lambda captures nothing and reaches the reader
    // through UserData. At the end of the bytes it returns fewer than asked for, which giflib
    // treats as a failed read.
    const auto read = [](GifFileType* file, GifByteType* out, int length) -> int {
        auto* source = static_cast<Reader*>(file->UserData);
        const auto count = std::min(static_cast<size_t>(length), source->Bytes->size() - source->Offset);
        std::memcpy(out, source->Bytes->data() + source->Offset, count);
        source->Offset += count;
        return static_cast<int>(count);
    };
    DecodedGif decoded;
    GifFileType* file = DGifOpen(&reader, read, &decoded.Error);
    if (file == nullptr) return decoded;
    if (DGifSlurp(file) != GIF_OK) {
        decoded.Error = file->Error;
        DGifCloseFile(file, nullptr);
        return decoded;
    }
    decoded.Width = file->SWidth;
    decoded.Height = file->SHeight;
    if (file->SColorMap)
        for (int i = 0; i < file->SColorMap->ColorCount && i < 256; ++i) {
            decoded.GlobalPalette[i * 3] = file->SColorMap->Colors[i].Red;
            decoded.GlobalPalette[i * 3 + 1] = file->SColorMap->Colors[i].Green;
            decoded.GlobalPalette[i * 3 + 2] = file->SColorMap->Colors[i].Blue;
        }
    std::vector<std::uint32_t> canvas(static_cast<size_t>(file->SWidth) * file->SHeight, 0);
    for (int f = 0; f < file->ImageCount; ++f) {
        const SavedImage& image = file->SavedImages[f];
        GraphicsControlBlock control{};
        // A frame without transparency keeps this value, which no raster index equals, so all its
        // pixels are drawn.
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(file, f, &control);
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
        const size_t count = static_cast<size_t>(image.ImageDesc.Width) * image.ImageDesc.Height;
        decoded.Rasters.emplace_back(image.RasterBits, image.RasterBits + count);
        for (size_t i = 0; i < count; ++i) {
            const int index = image.RasterBits[i];
            if (index == control.TransparentColor) continue;
            const GifColorType colour = map->Colors[index];
            // The raster index serves as canvas index too, so a frame has to cover the whole
            // screen.
            canvas[i] = PackRgb(colour.Red, colour.Green, colour.Blue);
        }
        decoded.Shown.push_back(canvas);
        decoded.TransparentIndexes.push_back(control.TransparentColor);
    }
    // Frees the rasters and colour tables, so it has to come after everything has been copied out.
    DGifCloseFile(file, nullptr);
    return decoded;
}

// A frame of one colour; pixels given top-down by the function otherwise.
template <typename ColourAt> GifFrame MakeFrame(int width, int height, ColourAt colourAt) {
    GifFrame frame{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4),
                   nullptr};
    // Row y from the top goes to stored row height - 1 - y: with 16 rows, y = 0 lands in row 15.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Stored bottom row first.
            auto* pixel = &frame.Data[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
            const std::uint32_t rgb = colourAt(x, y);
            pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
            pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
            pixel[2] = static_cast<std::uint8_t>(rgb);
            pixel[3] = 255;
        }
    return frame;
}

inline GifFrame SolidFrame(int width, int height, std::uint32_t rgb) {
    return MakeFrame(width, height, [rgb](int, int) { return rgb; });
}

} // namespace quelvar::sharing::testing
