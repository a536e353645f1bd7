#pragma once

#include "platform/render/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quelvar::platform {

// Pixels read back from a frame: rows top to bottom, four bytes each (R, G, B, A).
struct PixelBuffer {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    Color At(int x, int y) const {
        const auto* pixel = &Rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                                   static_cast<std::size_t>(x)) *
                                  4];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

// The picture resampled bilinearly (pixel centres aligned) to the size; an empty
// picture gives a black one.
PixelBuffer ScalePixels(const PixelBuffer& source, int width, int height);

} // namespace quelvar::platform
