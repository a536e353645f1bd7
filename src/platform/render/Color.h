#pragma once

#include <cstdint>

namespace quelvar::platform {

// 8-bit red, green, blue and alpha (255 is opaque).
struct Color {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    // The same colour with its alpha multiplied (faded groups, dimmed buttons).
    constexpr Color Faded(float alpha) const {
        const float scaled = static_cast<float>(A) * (alpha < 0 ? 0 : alpha > 1 ? 1 : alpha);
        return {R, G, B, static_cast<std::uint8_t>(scaled + 0.5f)};
    }
    // Channel by channel product, as a tint multiplies a picture.
    constexpr Color operator*(Color other) const {
        return {Mul(R, other.R), Mul(G, other.G), Mul(B, other.B), Mul(A, other.A)};
    }

    bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * b + 127) / 255);
    }
};

} // namespace quelvar::platform
