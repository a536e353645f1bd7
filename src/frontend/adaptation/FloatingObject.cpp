/*
 * Records an object's pose once in Awake, then in each Update computes a new pose from that record
 * and the game clock. Nothing accumulates between frames, so the object cannot creep away from its
 * start. In exchange, a change other code makes to a part animated here is overwritten at the next
 * Update.
 */
#include "frontend/adaptation/FloatingObject.h"

#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TransformMoves.h"

#include <cmath>

namespace quelvar {

namespace {

float Swing(float amplitude, float speed, float time, float offset) {
    return amplitude * std::sin(speed * time + offset);
}

} // namespace

void FloatingObject::Awake() {
    const auto& transform = Object().Transform();
    _startingPosition = transform.Position();
    _startingAngle = transform.Angle();
    _startingScale = transform.LocalScale;
    _startAnimationOffset = platform::Random::Range(0.0f, MAX_OFFSET);
    _randomXOffset = platform::Random::Range(0.0f, MAX_OFFSET);
    _randomYOffset = platform::Random::Range(0.0f, MAX_OFFSET);
    _randomZOffset = platform::Random::Range(0.0f, MAX_OFFSET);
}

void FloatingObject::Update() {
    const auto time = static_cast<float>(platform::Engine::Current().Clock().GameTime());
    auto& transform = Object().Transform();
    if (_animatePosition) {
        // Starting from the recorded position leaves Z at its first value.
        auto position = _startingPosition;
        position.X += Swing(_positionAmplitude.X, _positionSpeed.X, time, _randomXOffset);
        position.Y += Swing(_positionAmplitude.Y, _positionSpeed.Y, time, _randomYOffset);
        transform.SetPosition(position);
    }
    if (_animateRotation)
        transform.SetAngle(_startingAngle +
                           Swing(_rotationAmplitude.Z, _rotationSpeed.Z, time, _randomXOffset));
    if (_animateScale) {
        // The swing is a fraction of the starting scale: an amplitude of 0.1 on a scale of 2 moves
        // between 1.8 and 2.2. Both axes share one phase, so equal speeds keep the proportions.
        transform.LocalScale = {
            _startingScale.X * (1 + Swing(_scaleAmplitude.X, _scaleSpeed.X, time, _startAnimationOffset)),
            _startingScale.Y * (1 + Swing(_scaleAmplitude.Y, _scaleSpeed.Y, time, _startAnimationOffset))};
        // LocalScale is assigned as a field, so the change is announced separately.
        platform::NoteTransformMoved();
    }
}

} // namespace quelvar
