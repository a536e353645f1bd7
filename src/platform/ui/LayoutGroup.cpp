/*
 * Places the visible children in a row or a column. A first pass sets cell sizes and measures the
 * block they form, the group may then resize itself to that block, and a second pass positions
 * each child. The order matters, because alignment needs both the block's size and the group's
 * final size.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace quelvar::platform {

namespace {
float Share(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left     ? 0.0f
           : alignment == HorizontalAlignment::Center ? 0.5f
                                                      : 1.0f;
}
float Share(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0.0f : alignment == VerticalAlignment::Middle ? 0.5f : 1.0f;
}
} // namespace

void LayoutGroup::LayoutSelf(IRenderer&) {
    const bool horizontal = Axis == LayoutAxis::Horizontal;
    float along = 0;
    float across = 0;
    int placed = 0;
    for (const auto& child : Children()) {
        // Hidden children take neither room nor spacing, and keep their old rectangles.
        if (!child->Visible) continue;
        if (CellSize) {
            child->Rect.Width = CellSize->Width;
            child->Rect.Height = CellSize->Height;
        }
        // Spacing goes only between children: three of width 50 with a spacing of 10 make 170.
        along += (placed++ > 0 ? Spacing : 0) + (horizontal ? child->Rect.Width : child->Rect.Height);
        across = std::max(across, horizontal ? child->Rect.Height : child->Rect.Width);
    }
    const float blockWidth = horizontal ? along : across;
    const float blockHeight = horizontal ? across : along;
    if (FitToContent) {
        Rect.Width = blockWidth + Padding.Left + Padding.Right;
        Rect.Height = blockHeight + Padding.Top + Padding.Bottom;
    }
    const float innerWidth = Rect.Width - Padding.Left - Padding.Right;
    const float innerHeight = Rect.Height - Padding.Top - Padding.Bottom;
    const float hShare = Share(HorizontalAlign);
    const float vShare = Share(VerticalAlign);
    // A block of 170 centred in an inner width of 200 starts 15 past the padding. One that is too
    // wide gives a negative offset and overhangs both sides equally.
    float x = Padding.Left + (horizontal ? (innerWidth - blockWidth) * hShare : 0);
    float y = Padding.Top + (horizontal ? 0 : (innerHeight - blockHeight) * vShare);
    for (const auto& child : Children()) {
        if (!child->Visible) continue;
        auto& rect = child->Rect;
        if (horizontal) {
            rect.X = x;
            // Across the axis each child is aligned by its own height, not as part of the block.
            rect.Y = Padding.Top + (innerHeight - rect.Height) * vShare;
            x += rect.Width + Spacing;
        } else {
            rect.X = Padding.Left + (innerWidth - rect.Width) * hShare;
            rect.Y = y;
            y += rect.Height + Spacing;
        }
    }
}

} // namespace quelvar::platform
