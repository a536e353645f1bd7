#include "platform/render/IRenderer.h"

#include "platform/ui/UiRoot.h"

#include <algorithm>

namespace quelvar::platform {

namespace {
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

} // namespace quelvar::platform
