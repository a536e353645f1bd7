/*
 * Fades a ring's alpha up and down in a repeating cosine wave.
 */
#include "station/cursor/HintRingPulse.h"

#include "platform/loop/Engine.h"

#include <cmath>
#include <numbers>

namespace quelvar {

void HintRingPulse::CustomUpdate() {
    auto* ring = _ring.Get();
    if (!ring) return;
    // Wrapping at one period keeps the float small, so short frame times are not lost to rounding.
    _seconds = std::fmod(_seconds + static_cast<float>(platform::Engine::Current().Clock().DeltaTime()),
                         PERIOD_SECONDS);
    // At 0 s the wave is 0 and alpha 0.25; at 0.3 s they are 0.5 and 0.575; at 0.6 s, 1 and 0.9.
    const float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * _seconds / PERIOD_SECONDS);
    ring->Alpha = LOWEST_ALPHA + (HIGHEST_ALPHA - LOWEST_ALPHA) * wave;
}

} // namespace quelvar
