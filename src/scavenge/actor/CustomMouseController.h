#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/math/Vector.h"

namespace quelvar {

// A drag with the mouse-stick action held deflects the first custom
// controller's two axes by the distance dragged since the press.
class CustomMouseController : public TZBehaviour {
public:
    static constexpr int MOUSE_CONTROLLER_START_POINT = 13;
    static constexpr int MOUSE_HORIZONTAL = 14;
    static constexpr int MOUSE_VERTICAL = 15;
    static constexpr const char* CONTROLLER_NAME = "MouseStick";

    // Units of drag for an axis value of 1; the value is not limited.
    int AxisEase = 100;

    platform::Vector2 MouseDelta() const { return _mouseDelta; }

protected:
    void CustomUpdate() override;

private:
    platform::Vector2 _mouseDelta{0, 0};
};

} // namespace quelvar
