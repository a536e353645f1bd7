#pragma once

#include "platform/render/Geometry.h"

#include <cstdint>
#include <optional>

namespace quelvar::platform {

// A texture loaded through the renderer. Placeholder stands in for a file that could not be
// loaded, so a missing picture shows instead of vanishing.
enum class TextureId : std::uint32_t { None = 0, Placeholder = 1 };

struct Sprite {
    TextureId Texture = TextureId::None;
    // In texture pixels; none means the whole texture.
    std::optional<Rect> Source;
};

} // namespace quelvar::platform
