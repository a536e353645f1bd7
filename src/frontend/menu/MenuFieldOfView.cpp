/*
 * Recomputes the camera's field of view only when the screen size changes; 1600 by 900 gives
 * 0.5625 * 46.933, about 26.4.
 */
#include "frontend/menu/MenuFieldOfView.h"

#include "platform/render/IRenderer.h"

namespace quelvar {

void FixMenuAspectRatio::Update() {
    auto* renderer = platform::ActiveRenderer();
    if (!renderer) return;
    const auto screen = renderer->ScreenSize();
    if (screen == size) return;
    size = screen;
    if (_camera && screen.Width > 0)
        _camera->SetFieldOfView(screen.Height / screen.Width * FIELD_OF_VIEW_PER_ASPECT);
}

} // namespace quelvar
