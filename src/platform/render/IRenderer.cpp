/*
 * Builds the backend-independent part of drawing from the few calls a backend supplies. Clips are
 * kept as a stack whose top is already cut to everything below it, so the backend only ever gets
 * one rectangle through ApplyClip. Turned rectangles and clock sweeps become point lists for
 * FillPolygon.
 */
#include "platform/render/IRenderer.h"

#include "platform/ui/UiRoot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quelvar::platform {

namespace {
// Rectangles that don't meet give a zero size, not a negative one: spans 0..10 and 20..25 have
// left 20 and right 10, so width 0.
Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.X, b.X);
    const float top = std::max(a.Y, b.Y);
    const float right = std::min(a.X + a.Width, b.X + b.Width);
    const float bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}
} // namespace

void IRenderer::Draw(UiRoot& root) {
    root.Layout(*this);
    root.Draw(*this);
}

void IRenderer::PushClip(const Rect& rect) {
    _clips.push_back(_clips.empty() ? rect : Intersection(_clips.back(), rect));
    ApplyClip(_clips.back());
}

void IRenderer::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip(_clips.empty() ? std::nullopt : std::optional<Rect>(_clips.back()));
}

void IRenderer::FillRectTurned(const Rect& rect, Color color, float angleDegrees) {
    const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Point centre{rect.X + rect.Width / 2, rect.Y + rect.Height / 2};
    std::array<Point, 4> corners{};
    const std::array<Point, 4> offsets{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const float x = offsets[i].X * rect.Width / 2;
        const float y = offsets[i].Y * rect.Height / 2;
        // With y pointing down this turns clockwise: at 90 degrees the top right offset (2, -1) of
        // a 4x2 rectangle goes to (1, 2), the bottom right.
        corners[i] = {centre.X + c * x - s * y, centre.Y + s * x + c * y};
    }
    FillPolygon(corners, color);
}

void IRenderer::FillRadial(const Rect& rect, Color color, float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0) return;
    // One fan point every 6 degrees keeps the edge round at any size.
    constexpr int SEGMENTS = 60;
    const Point centre{rect.X + rect.Width / 2, rect.Y + rect.Height / 2};
    std::vector<Point> fan{centre};
    const int steps = std::max(1, static_cast<int>(std::ceil(fill * SEGMENTS)));
    for (int i = 0; i <= steps; ++i) {
        // The last point stops at the fill itself: 0.26 needs 16 steps, and 16/60 is cut back to
        // 0.26.
        const float share = std::min(fill, static_cast<float>(i) / SEGMENTS);
        const float radians = share * 2 * std::numbers::pi_v<float>;
        fan.push_back(
            {centre.X + std::sin(radians) * rect.Width / 2, centre.Y - std::cos(radians) * rect.Height / 2});
    }
    FillPolygon(fan, color);
}

} // namespace quelvar::platform
