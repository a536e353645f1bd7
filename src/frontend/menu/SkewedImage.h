#pragma once

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/ui/Image.h"

#include <array>

namespace quelvar {

// An image drawn as one skewed quad over its rectangle, in its colour.
class SkewedImage : public platform::Image {
public:
    using Image::Image;

    struct Vertex {
        platform::Point position;
        platform::Point uv;
    };
    struct Quad {
        std::array<Vertex, 4> vertices;
        std::array<int, 6> triangles;
        platform::Color color;
    };

    float skewX = 0;
    float skewY = 0;

    // The quad over a rectangle given with y upwards: left x0, bottom y0, right x1, top y1.
    static Quad BuildQuad(float x0, float y0, float x1, float y1, float skewX, float skewY,
                          platform::Color color);

protected:
    void DrawSelf(platform::IRenderer& renderer, const platform::Rect& screenRect,
                  float alpha) const override;
};

} // namespace quelvar
