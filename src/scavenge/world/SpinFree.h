#pragma once

#include "core/base/TZBehaviour.h"

namespace quelvar {

// Turns a prop (or its parent) about the height axis without end; a
// direction below 1 eases back to 1 within directionChangeSpeed seconds.
class SpinFree : public TZBehaviour {
public:
    bool Spin = false;
    bool SpinParent = false;
    float Speed = 10;
    bool Clockwise = true;
    float Direction = 1;
    float DirectionChangeSpeed = 2;

protected:
    void CustomUpdate() override;
};

} // namespace quelvar
