#pragma once

#include "platform/render/Color.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"

#include <memory>
#include <optional>

namespace quelvar::platform {

// A filled rectangle, or a sprite tinted by the colour (whose alpha fades it). A fill below 1
// shows only that share of it: from the left edge, or, radially, the share a clock hand sweeps
// from twelve o'clock. The rotation (degrees, counter-clockwise as the interface counts it)
// turns it about its centre.
class Image : public Widget {
public:
    explicit Image(std::string name = {}, platform::Rect rect = {});

    platform::Color Color{};
    std::optional<platform::Sprite> Sprite;
    // The sprite drawn mirrored left to right.
    bool MirrorX = false;

    enum class FillMethod { Horizontal, Radial };

    FillMethod Fill = FillMethod::Horizontal;

    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }

    // Hits on pixels of the picture less opaque than this (0 to 1) pass through; at 0 the
    // whole rectangle takes them. The picture's pixels are kept for it.
    float AlphaHitTestMinimumThreshold = 0;

    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float fill);

protected:
    bool TakesPointerAt(Point point) const override;
    void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const override;
    // The colour it is drawn in; buttons dim it while they cannot be used.
    virtual platform::Color DrawColor() const { return Color; }

private:
    // The pixels of the picture last hit-tested, read again when the picture changes.
    mutable std::optional<platform::Sprite> _hitPicture;
    mutable std::shared_ptr<const PixelBuffer> _hitPixels;
    float _fillAmount = 1.0f;
    float _rotation = 0;
};

} // namespace quelvar::platform
