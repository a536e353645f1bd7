#pragma once

#include "platform/render/Color.h"

#include <string_view>
#include <vector>

namespace quelvar::platform {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    int FontSize = 36;
    platform::Color Color{};
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    // Multiplies the font's own line height.
    float LineSpacing = 1.0f;
};

// The text cut at every '\n'; an empty text is one empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace quelvar::platform
