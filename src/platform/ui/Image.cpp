/*
 * Draws a widget as a tinted sprite or a plain rectangle, and decides whether a point inside it
 * counts as a hit. Drawing takes the first path that fits: radial fill, then turned or mirrored,
 * then upright with a horizontal fill. Hit-testing looks at the sprite's pixels only when a
 * threshold is set, and keeps them in mutable members between calls.
 */
#include "platform/ui/Image.h"

#include "platform/render/IRenderer.h"
#include "platform/render/PicturePixels.h"

#include <algorithm>

namespace quelvar::platform {

Image::Image(std::string name, platform::Rect rect) : Widget(std::move(name), rect) {
    BlocksPointer = true;
}

void Image::SetFillAmount(float fill) {
    _fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

bool Image::TakesPointerAt(Point point) const {
    if (AlphaHitTestMinimumThreshold <= 0 || !Sprite || Rect.Width <= 0 || Rect.Height <= 0) return true;
    const bool samePicture =
        _hitPicture && _hitPicture->Texture == Sprite->Texture && _hitPicture->Source == Sprite->Source;
    if (!samePicture) {
        // Remembered even when no pixels come back, so a failed read is not repeated at each hit
        // test.
        _hitPicture = Sprite;
        _hitPixels = PicturePixels(*Sprite);
    }
    // Without the picture's pixels the whole rectangle takes hits, as it is drawn.
    if (!_hitPixels || _hitPixels->Width <= 0 || _hitPixels->Height <= 0) return true;
    float u = point.X / Rect.Width;
    if (MirrorX) u = 1 - u;
    // In a rectangle 200 wide over a picture 50 wide, x = 150 gives u = 0.75 and column 37, or
    // column 12 when mirrored. The right edge itself would give 50, so it is clamped to 49.
    const int x =
        std::clamp(static_cast<int>(u * static_cast<float>(_hitPixels->Width)), 0, _hitPixels->Width - 1);
    const int y = std::clamp(static_cast<int>(point.Y / Rect.Height * static_cast<float>(_hitPixels->Height)),
                             0, _hitPixels->Height - 1);
    // With a threshold of 0.5, an alpha of 128 (0.502) takes the hit and 127 (0.498) lets it
    // through.
    return static_cast<float>(_hitPixels->At(x, y).A) / 255.0f >= AlphaHitTestMinimumThreshold;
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
