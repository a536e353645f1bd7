#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/math/Vector.h"

namespace quelvar {

// On the camera: sprites this many pixels beyond the view are still drawn,
// so none pops in at the edge.
class BillboardsFix : public TZBehaviour {
public:
    float MarginPixels = 120;

protected:
    void CustomStart() override;
};

// Distorts the camera's picture: scale, rotation, shearing and a shift of
// the image centre, applied in that order every frame; identity by default.
class CamMatrixControl : public TZBehaviour {
public:
    float RotateAngle = 0;
    float Scale = 1;
    platform::Vector2 Shearing;
    platform::Vector2 Translation;

protected:
    void CustomUpdate() override;
};

} // namespace quelvar
