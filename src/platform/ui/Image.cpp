#include "platform/ui/Image.h"

#include "platform/render/IRenderer.h"

#include <algorithm>

namespace quelvar::platform {

Image::Image(std::string name, platform::Rect rect) : Widget(std::move(name), rect) {
    BlocksPointer = true;
}

void Image::SetFillAmount(float fill) {
    _fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void Image::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const {
    const platform::Color color = DrawColor().Faded(alpha);
    if (color.A == 0 || _fillAmount <= 0.0f) return;
    if (Fill == FillMethod::Radial) {
        renderer.FillRadial(screenRect, color, _fillAmount);
        return;
    }
    // The screen turns clockwise where the interface counts counter-clockwise.
    if (_rotation != 0 || (MirrorX && Sprite)) {
        if (Sprite)
            renderer.DrawSpriteTurned(*Sprite, screenRect, color, -_rotation, MirrorX, false);
        else
            renderer.FillRectTurned(screenRect, color, -_rotation);
        return;
    }
    if (Sprite) {
        renderer.DrawSprite(*Sprite, screenRect, color, _fillAmount);
    } else {
        renderer.FillRect({screenRect.X, screenRect.Y, screenRect.Width * _fillAmount, screenRect.Height},
                          color);
    }
}

} // namespace quelvar::platform
