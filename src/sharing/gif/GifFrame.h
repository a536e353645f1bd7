#pragma once

#include "platform/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quelvar::sharing {

// One picture of an animated image.
struct GifFrame {
    int Width = 0;
    int Height = 0;
    // R, G, B, A per pixel, bottom row first.
    std::vector<std::uint8_t> Data;
    // The picture for previews; may be absent. Main thread only.
    std::shared_ptr<platform::Texture2D> Texture;

    // Destroys the texture; main thread only.
    void Flush() { Texture.reset(); }
};

} // namespace quelvar::sharing
