#pragma once

#include "platform/render/TextStyle.h"
#include "platform/ui/Widget.h"

#include <optional>

namespace quelvar::platform {

enum class LayoutAxis { Horizontal, Vertical };

struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

// Places its visible children one after another along the axis, in draw order, with the
// spacing between them inside the padding; the block of children is aligned inside the group.
// With fit-to-content the group takes the block's size plus the padding.
class LayoutGroup : public Widget {
public:
    LayoutGroup(std::string name, platform::Rect rect, LayoutAxis axis)
        : Widget(std::move(name), rect), Axis(axis) {}

    LayoutAxis Axis;
    float Spacing = 0;
    platform::Padding Padding;
    HorizontalAlignment HorizontalAlign = HorizontalAlignment::Left;
    VerticalAlignment VerticalAlign = VerticalAlignment::Top;
    bool FitToContent = false;
    // When set, every visible child takes this size before it is placed.
    std::optional<platform::Size> CellSize;

protected:
    void LayoutSelf(IRenderer& renderer) override;
};

} // namespace quelvar::platform
