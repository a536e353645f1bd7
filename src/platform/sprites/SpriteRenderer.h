#pragma once

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>

namespace quelvar::platform {

// A picture of the scene below the interface, drawn while its object is active and the
// component enabled. Its place is its local offset from the sprite of the nearest ancestor
// object that has one (from the screen's corner when none does), in reference coordinates.
// Sprites draw by sorting layer, then order in the layer, then the order they are found in.
class SpriteRenderer : public Component {
public:
    // None draws the tinted rectangle alone (placeholder props).
    std::optional<platform::Sprite> Picture;
    Point LocalOffset;
    platform::Size Size;
    int SortingLayer = 0;
    int OrderInLayer = 0;
    Color Tint{};
    float Alpha = 1.0f;

    Point Position() const;
    Rect ScreenRect() const { return {Position().X, Position().Y, Size.Width, Size.Height}; }
};

} // namespace quelvar::platform
