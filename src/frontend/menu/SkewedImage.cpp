/*
 * DrawSelf rounds the rectangle's edges, lets BuildQuad skew the corners with y upwards, and hands
 * the four points to the renderer with y turned down again.
 */
#include "frontend/menu/SkewedImage.h"

#include "platform/render/IRenderer.h"

#include <cmath>

namespace quelvar {

using namespace platform;

SkewedImage::Quad SkewedImage::BuildQuad(float x0, float y0, float x1, float y1, float skewX, float skewY,
                                         platform::Color color) {
    // The top edge moves right by skewX and the bottom edge left. Over 0..100 by 0..50 with skewX
    // 10 and skewY 0, the corners are (-10, 0), (10, 50), (110, 50) and (90, 0).
    return Quad{{{{{x0 - skewX, y0 - skewY}, {0, 0}},
                  {{x0 + skewX, y1 - skewY}, {0, 1}},
                  {{x1 + skewX, y1 + skewY}, {1, 1}},
                  {{x1 - skewX, y0 + skewY}, {1, 0}}}},
                {0, 1, 2, 2, 3, 0},
                color};
}

void SkewedImage::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const {
    // Whole pixels, and y turned upwards for the quad, then back for the screen.
    const float left = std::round(screenRect.X);
    const float top = std::round(screenRect.Y);
    const float right = std::round(screenRect.X + screenRect.Width);
    const float bottom = std::round(screenRect.Y + screenRect.Height);
    const platform::Color color = DrawColor().Faded(alpha);
    if (color.A == 0) return;
    // Negating swaps the edges' order: top 20 and bottom 60 become y0 = -60 and y1 = -20.
    const auto quad = BuildQuad(left, -bottom, right, -top, skewX, skewY, color);
    std::array<Point, 4> points;
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = {quad.vertices[i].position.X, -quad.vertices[i].position.Y};
    renderer.FillPolygon(points, quad.color);
}

} // namespace quelvar
