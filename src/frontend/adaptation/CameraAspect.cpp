#include "frontend/adaptation/CameraAspect.h"

#include "frontend/CameraCrop.h"
#include "frontend/adaptation/ScreenRatio.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/ScenePixels.h"

#include <cmath>

namespace quelvar {

void CameraAspect::Awake() {
    if (!_camera) _camera = platform::FindFirst<platform::Camera>();
    SetAspect();
}

void CameraAspect::Update() {
    // The scene layer draws by the result, so a resized window (or full screen) is fitted again.
    if (_camera && AspectScreen() == _fittedScreen) return;
    if (!_camera) _camera = platform::FindFirst<platform::Camera>();
    SetAspect();
}

void CameraAspect::OnDestroy() {
    // The next scene's sprites draw at the frame's own size unless it fits them itself.
    platform::ScenePixels::Release(this);
}

void CameraAspect::SetAspect() {
    auto* camera = _camera.Get();
    if (!camera) return;
    const auto screen = AspectScreen();
    _fittedScreen = screen;
    const auto visible = CameraCrop::VisibleFraction(screen);
    screenWidth = screen.Width * visible.Width;
    screenHeight = screen.Height * visible.Height;
    const auto* background = _backgroundSprite.Get();
    if (!background) return;
    const float pictureWidth =
        std::fabs(background->Size.Width * background->Object().Transform().LossyScale().X);
    if (!(pictureWidth > 0)) return;
    camera->OrthographicSize = pictureWidth * screenHeight / screenWidth * 0.5f;
    // The view's height in units is twice the orthographic size.
    platform::ScenePixels::SetPixelsPerUnit(this, screenHeight / (2 * camera->OrthographicSize));
}

} // namespace quelvar
