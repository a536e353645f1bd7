/*
 * Supplies the window size behind the aspect rules, and a float comparison with tolerance.
 */
#include "frontend/adaptation/ScreenRatio.h"

#include "platform/render/IRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quelvar {

platform::Size AspectScreen() {
    const auto* renderer = platform::ActiveRenderer();
    if (!renderer) return platform::REFERENCE_RESOLUTION;
    const auto size = renderer->ScreenSize();
    // Keeps a zero height out of AspectOf's division.
    if (size.Width <= 0 || size.Height <= 0) return platform::REFERENCE_RESOLUTION;
    return size;
}

bool Approximately(float a, float b) {
    // Around 1000 the tolerance is about 0.001. The fixed floor lets 0 equal 0 under the strict
    // comparison below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

} // namespace quelvar
