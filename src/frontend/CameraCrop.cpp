/*
 * Keeps the camera's view within two target aspect ratios by leaving bars outside its viewport,
 * measured as fractions of the screen. OnEnable runs SetCrop, which writes the viewport and the
 * shared statics, while VisibleFraction works out the same shares without touching either.
 */
#include "frontend/CameraCrop.h"

#include "frontend/adaptation/ScreenRatio.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace quelvar {

void CameraCrop::SetCrop(platform::Size screen, CameraViewport& viewport) {
    const float aspect = AspectOf(screen);
    const float min = AspectOf(targetAspectMin);
    const float max = AspectOf(targetAspectMax);
    // A ratio that misses 4:3 only by rounding counts as 4:3, so it gets no hairline bars.
    if (Approximately(aspect, min)) {
        barSideScreenThickness = 0;
        viewport = {};
    } else if (aspect > max) {
        // At 2560x1080 the aspect is about 2.37 against 1.78, so the view takes 0.75 of the width
        // and each side bar 0.125, or 320 of the 2560.
        normalizedWidth = max / aspect;
        barThickness = (1 - max / aspect) / 2;
        barSideScreenThickness = barThickness * screen.Width;
        viewport = {barThickness, 0, normalizedWidth, 1};
    } else if (aspect < min) {
        // At 1000x1000 the aspect is 1 against 1.33, so the view takes 0.75 of the height and each
        // bar 0.125, or 125 of the 1000.
        normalizedHeight = aspect / min;
        barThickness = (1 - aspect / min) / 2;
        barSideScreenThickness = std::fabs(barThickness * screen.Height);
        viewport = {0, barThickness, 1, normalizedHeight};
    }
}

platform::Size CameraCrop::VisibleFraction(platform::Size screen) {
    const float aspect = AspectOf(screen);
    const float min = AspectOf(targetAspectMin);
    const float max = AspectOf(targetAspectMax);
    if (aspect > max) return {max / aspect, 1};
    if (aspect < min && !Approximately(aspect, min)) return {1, aspect / min};
    return {1, 1};
}

void CameraCrop::OnEnable() {
    // Without a camera the shared values are still computed for their readers.
    CameraViewport unused;
    auto* camera = Object().GetComponent<platform::Camera>();
    SetCrop(AspectScreen(), camera ? camera->Viewport : unused);
    _cropSet = true;
}

} // namespace quelvar
