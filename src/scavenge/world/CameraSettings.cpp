/*
 * Writes camera settings: a cull margin once at start, and a view matrix built anew every frame
 * from angle, scale, shear and shift.
 */
#include "scavenge/world/CameraSettings.h"

#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"

#include <cmath>
#include <numbers>

namespace quelvar {

void BillboardsFix::CustomStart() {
    if (auto* camera = Object().GetComponent<platform::Camera2D>()) camera->CullMargin = MarginPixels;
}

void CamMatrixControl::CustomUpdate() {
    auto* camera = Object().GetComponent<platform::Camera2D>();
    if (!camera) return;
    const float radians = RotateAngle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Scale x Rotate x XShear x YShear, then the shift of the centre.
    const float b = Scale * (c * Shearing.X - s);
    const float e = Scale * (s * Shearing.X + c);
    // Uses the finished b, as d uses e, because the Y shear mixes the second column into the
    // first. Angle 0, scale 1 and no shear give 1, 0, 0, 1.
    const float a = Scale * c + b * Shearing.Y;
    const float d = Scale * s + e * Shearing.Y;
    camera->View = {a, b, Translation.X, d, e, Translation.Y};
}

} // namespace quelvar
