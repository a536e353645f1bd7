/*
 * Scales a rectangle of scene units about the frame's centre, or returns it unchanged when no size
 * is set, no renderer is active or a scale is not positive.
 */
#include "platform/sprites/ScenePixels.h"

#include "platform/render/IRenderer.h"

#include <algorithm>

namespace quelvar::platform {

Rect ScenePixels::Place(const Rect& area) {
    const auto* renderer = ActiveRenderer();
    if (!_pixelsPerUnit || !renderer) return area;
    const Size window = renderer->ScreenSize();
    // The frame's scale in the window: it is fitted whole, keeping its aspect.
    const float frameInWindow =
        std::min(window.Width / REFERENCE_RESOLUTION.Width, window.Height / REFERENCE_RESOLUTION.Height);
    // Written as negations so that NaN is turned away too.
    if (!(frameInWindow > 0) || !(*_pixelsPerUnit > 0)) return area;
    // 50 window pixels per unit with the frame at 0.5 gives 100 frame pixels.
    const float scale = *_pixelsPerUnit / frameInWindow;
    const float centreX = REFERENCE_RESOLUTION.Width / 2;
    const float centreY = REFERENCE_RESOLUTION.Height / 2;
    return {centreX + (area.X - centreX) * scale, centreY + (area.Y - centreY) * scale, area.Width * scale,
            area.Height * scale};
}

} // namespace quelvar::platform
