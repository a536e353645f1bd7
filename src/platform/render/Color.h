#pragma once

#include <cstdint>

namespace quelvar::platform {

// 8-bit red, green, blue and alpha (255 is opaque).
struct Color {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    bool operator==(const Color&) const = default;
};

} // namespace quelvar::platform
