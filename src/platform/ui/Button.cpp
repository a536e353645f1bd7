/*
 * Adds to an image a click passed on to its listeners, a frame while it is selected and a dimmed
 * colour while it cannot be used.
 */
#include "platform/ui/Button.h"

#include "platform/render/IRenderer.h"

namespace quelvar::platform {

void Button::HandleClick() {
    OnClick.Invoke();
}

void Button::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const {
    if (_selected) {
        const platform::Color frame = SELECTED_FRAME.Faded(alpha);
        const float w = SELECTED_FRAME_WIDTH;
        const auto& r = screenRect;
        // The top and bottom bars reach w past both sides to fill the corners, and the side bars
        // span only the height, so a half-faded frame has no darker overlaps.
        renderer.FillRect({r.X - w, r.Y - w, r.Width + 2 * w, w}, frame);
        renderer.FillRect({r.X - w, r.Y + r.Height, r.Width + 2 * w, w}, frame);
        renderer.FillRect({r.X - w, r.Y, w, r.Height}, frame);
        renderer.FillRect({r.X + r.Width, r.Y, w, r.Height}, frame);
    }
    Image::DrawSelf(renderer, screenRect, alpha);
}

platform::Color Button::DrawColor() const {
    return IsInteractableInHierarchy() ? Color : Color * DISABLED_TINT;
}

} // namespace quelvar::platform
