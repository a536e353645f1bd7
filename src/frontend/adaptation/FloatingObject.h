#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace quelvar {

// An idle drift on game time: position, angle and scale swing on sines about where the object
// started, each axis at its own random phase. Our objects are flat: position and scale move
// across and in depth only, and the one angle (about the height axis) takes the Z rotation's
// amplitude and speed with the X offset; the X and Y rotations have nothing to turn.
class FloatingObject : public platform::Component {
public:
    static constexpr float MAX_OFFSET = 540;

    bool _animatePosition = true;
    platform::Vector3 _positionAmplitude{1, 1, 1};
    platform::Vector3 _positionSpeed{1, 1, 1};
    bool _animateRotation = true;
    platform::Vector3 _rotationAmplitude{20, 20, 20};
    platform::Vector3 _rotationSpeed{1, 1, 1};
    bool _animateScale = false;
    platform::Vector3 _scaleAmplitude{0.1f, 0.1f, 0.1f};
    platform::Vector3 _scaleSpeed{1, 1, 1};

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Vector3 _startingPosition;
    float _startingAngle = 0;
    platform::Vector2 _startingScale;
    float _startAnimationOffset = 0;
    float _randomXOffset = 0;
    float _randomYOffset = 0;
    float _randomZOffset = 0;
};

} // namespace quelvar
