#pragma once

#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

inline constexpr platform::Rect TOOLTIP_PANEL{0, 0, 640, 250};
inline constexpr platform::Color TOOLTIP_PANEL_COLOR{16, 20, 36, 255};
inline constexpr int TOOLTIP_FONT_SIZE = 30;
inline constexpr float TOOLTIP_PADDING = 18;
inline constexpr platform::Color TOOLTIP_TEXT_COLOR{235, 235, 240, 255};

// A hidden tooltip panel under the layer, as high as its wrapped rich text; the panel is set to
// it and its text label returned.
platform::Label& AddTooltipPanel(platform::Widget& layer, const std::string& name, platform::Widget*& panel);

} // namespace quelvar
