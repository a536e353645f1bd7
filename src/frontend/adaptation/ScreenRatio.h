#pragma once

#include "platform/render/Geometry.h"

namespace quelvar {

// The screen the aspect rules read: the window's own size in pixels (the active renderer's),
// though the frame itself is always the 1920x1080 reference scaled into it. Without a renderer,
// or while the window has no area (minimised), the reference frame.
platform::Size AspectScreen();

// Width over height.
inline float AspectOf(platform::Size size) {
    return size.Width / size.Height;
}

// Equal within a float's rounding: a difference below the larger of 1e-6 times the larger
// magnitude and eight times the smallest normal float.
bool Approximately(float a, float b);

} // namespace quelvar
