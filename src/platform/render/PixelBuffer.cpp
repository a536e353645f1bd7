/*
 * Resamples a picture by mapping each target pixel's centre back into the source and blending the
 * four source pixels around it. The blend runs along x first, then along y, on each channel
 * separately, alpha included.
 */
#include "platform/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace quelvar::platform {

PixelBuffer ScalePixels(const PixelBuffer& source, int width, int height) {
    PixelBuffer scaled{width, height, {}};
    scaled.Rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    // The zero-filled buffer is already black and only needs its alpha raised to be opaque. The
    // renderer relies on this when a frame can't be read: it passes an empty buffer and still gets
    // a picture of the size asked for.
    if (source.Width <= 0 || source.Height <= 0 || source.Rgba.empty()) {
        for (size_t alpha = 3; alpha < scaled.Rgba.size(); alpha += 4)
            scaled.Rgba[alpha] = 255;
        return scaled;
    }
    const float stepX = static_cast<float>(source.Width) / static_cast<float>(width);
    const float stepY = static_cast<float>(source.Height) / static_cast<float>(height);
    const auto sample = [&source](int x, int y, int channel) {
        return static_cast<float>(
            source
                .Rgba[(static_cast<size_t>(y) * static_cast<size_t>(source.Width) + static_cast<size_t>(x)) *
                          4 +
                      static_cast<size_t>(channel)]);
    };
    auto* out = scaled.Rgba.data();
    for (int y = 0; y < height; ++y) {
        // The half pixel shifts line up centres: going from 4 rows to 2, row 0 maps to 0.5 * 2 -
        // 0.5 = 0.5, an even mix of rows 0 and 1. When enlarging, the ends fall outside the source
        // (2 to 4 gives -0.25) and are clamped.
        const float sy = std::clamp((static_cast<float>(y) + 0.5f) * stepY - 0.5f, 0.0f,
                                    static_cast<float>(source.Height - 1));
        const int y0 = static_cast<int>(sy);
        // On the last row both neighbours are the same row, so no read goes past the end.
        const int y1 = std::min(y0 + 1, source.Height - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5f) * stepX - 0.5f, 0.0f,
                                        static_cast<float>(source.Width - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, source.Width - 1);
            const float fx = sx - static_cast<float>(x0);
            for (int channel = 0; channel < 4; ++channel) {
                const float top = sample(x0, y0, channel) * (1 - fx) + sample(x1, y0, channel) * fx;
                const float bottom = sample(x0, y1, channel) * (1 - fx) + sample(x1, y1, channel) * fx;
                *out++ = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return scaled;
}

} // namespace quelvar::platform
