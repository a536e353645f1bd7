/*
 * Combines three independent speed factors into the engine clock's time scale. Each setter stores
 * its own factor and calls Apply, so the clock follows at once.
 */
#include "frontend/time/ZdTime.h"

#include "platform/loop/Engine.h"

namespace quelvar {

void ZdTime::SetPauseTimeScale(float scale) {
    _pauseTimeScale = scale;
    Apply();
}

void ZdTime::SetIntroductionTimeScale(float scale) {
    _introductionTimeScale = scale;
    Apply();
}

void ZdTime::SetBulletTimeScale(float scale) {
    _bulletTimeScale = scale;
    Apply();
}

void ZdTime::ResetTimeScale() {
    _pauseTimeScale = 1;
    _introductionTimeScale = 1;
    _bulletTimeScale = 1;
    // Applied once after all three are back to 1, so the clock never sees a partly reset product.
    Apply();
}

float ZdTime::timeScale() {
    return static_cast<float>(platform::Engine::Current().Clock().TimeScale());
}

// With a bullet factor of 0.5, pausing gives 0 * 1 * 0.5 = 0, and setting the pause factor back to
// 1 gives 0.5 again.
void ZdTime::Apply() {
    platform::Engine::Current().Clock().SetTimeScale(_pauseTimeScale * _introductionTimeScale *
                                                     _bulletTimeScale);
}

} // namespace quelvar
