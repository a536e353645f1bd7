/*
 * Advances real and game time once per frame and grants fixed steps up to game time; bad input
 * throws before a field changes.
 */
#include "platform/loop/Time.h"

#include "platform/errors/EngineException.h"

#include <cmath>

namespace quelvar::platform {

void Time::SetTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0)
        throw EngineException("Time scale must be a finite value of 0 or more");
    _timeScale = scale;
}

void Time::BeginFrame(double realDeltaSeconds) {
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0)
        throw EngineException("Frame time must be a finite value of 0 or more");
    ++_frameCount;
    _realDeltaTime = realDeltaSeconds;
    _realTime += realDeltaSeconds;
    _deltaTime = realDeltaSeconds * _timeScale;
    _gameTime += _deltaTime;
}

bool Time::TryBeginFixedStep() {
    // Multiplied from the count, so rounding does not pile up: after 2 steps the next is due at
    // 0.06.
    const double next = static_cast<double>(_fixedSteps + 1) * FIXED_STEP_SECONDS;
    if (next > _gameTime + TIME_MARGIN_SECONDS) return false;
    ++_fixedSteps;
    return true;
}

} // namespace quelvar::platform
