/*
 * Fits scenery, a button and a camera to the window once, as the scene starts. NewCameraAspect
 * does its work in Awake and the others in Start, and none of them follows a later resize.
 */
#include "frontend/adaptation/WideScenery.h"

#include "frontend/CameraCrop.h"
#include "frontend/adaptation/ScreenRatio.h"
#include "platform/log/Log.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace quelvar {

void PauseButtonPositioner::Start() {
    if (auto* button = _button.Get()) button->Rect.X += CameraCrop::barSideScreenThickness;
}

void TutorialComputerScaler::Start() {
    // Exactly 2:1, such as 2160x1080, is left alone.
    if (AspectOf(AspectScreen()) <= WIDE_ASPECT) return;
    Object().Transform().LocalScale = {0.5f, 0.5f};
    if (auto* sprite = Object().GetComponent<platform::SpriteRenderer>()) sprite->Pivot.Y -= 0.2f;
}

void NewCameraAspect::Awake() {
    const auto screen = AspectScreen();
    _currentAspectRatio = AspectOf(screen);
    // The extra width grows from 0 at the limit, so the view doesn't jump there: an aspect of 2.4
    // with the defaults adds (2.4 - 1.8) * 10 = 6 world units.
    _additionalBoundValue = _currentAspectRatio >= _maxAspectRatio
                                ? (_currentAspectRatio - _maxAspectRatio) * _aspectRatioMultiplier
                                : 0;
    // With no camera given, the first one found is sized.
    auto* camera = _camera ? _camera.Get() : platform::FindFirst<platform::Camera>();
    if (!camera) {
        platform::Log::Warning("{0}: no camera to size", Describe());
        return;
    }
    if (!_backgroundSprite) {
        platform::Log::Warning("{0}: no background sprite to show", Describe());
        return;
    }
    // Orthographic size is half the view's height. A width of 19.2 on 1920x1080 makes a height of
    // 10.8 and a size of 5.4.
    camera->OrthographicSize = (GetBoundsX() + _additionalBoundValue) * screen.Height / screen.Width * 0.5f;
}

float NewCameraAspect::GetBoundsX() const {
    // Dereferenced unchecked, so the caller must have tested the sprite, as Awake does.
    const auto& sprite = *_backgroundSprite;
    // A mirrored sprite has a negative X scale, but its width must stay positive.
    return std::fabs(sprite.Size.Width * sprite.Object().Transform().LossyScale().X);
}

void SetAnimatorControllerBasedOnAspectRatio::Start() {
    const auto screen = AspectScreen();
    const float aspect = AspectOf(screen);
    const float max = AspectOf(_aspectRatioMaxForNormalScreens);
    platform::Log::Info("Current aspect ratio {0} a max aspect ratio {1} Screen width {2} Screen height {3}",
                        aspect, max, screen.Width, screen.Height);
    if (auto* animator = _animator.Get())
        animator->SetController(max > aspect ? _animatorControllerForNormalScreens
                                             : _animatorControllerForWideScreens);
}

} // namespace quelvar
