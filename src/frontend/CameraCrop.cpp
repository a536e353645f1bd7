#include "frontend/CameraCrop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quelvar {

namespace {

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

} // namespace

void CameraCrop::SetCrop(platform::Size screen, CameraViewport& viewport) {
    const float aspect = screen.Width / screen.Height;
    const float min = targetAspectMin.Width / targetAspectMin.Height;
    const float max = targetAspectMax.Width / targetAspectMax.Height;
    if (Approximately(aspect, min)) {
        barSideScreenThickness = 0;
        viewport = {};
    } else if (aspect > max) {
        normalizedWidth = max / aspect;
        barThickness = (1 - max / aspect) / 2;
        barSideScreenThickness = barThickness * screen.Width;
        viewport = {barThickness, 0, normalizedWidth, 1};
    } else if (aspect < min) {
        normalizedHeight = aspect / min;
        barThickness = (1 - aspect / min) / 2;
        barSideScreenThickness = std::fabs(barThickness * screen.Height);
        viewport = {0, barThickness, 1, normalizedHeight};
    }
}

void CameraCrop::OnEnable() {
    SetCrop(_screen, _viewport);
    _cropSet = true;
}

} // namespace quelvar
