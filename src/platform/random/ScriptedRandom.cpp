/*
 * Plays back a queue of scripted numbers, one taken from the front per draw.
 */
#include "platform/random/ScriptedRandom.h"

#include "platform/errors/EngineException.h"

namespace quelvar::platform {

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) : _values(values) {}

int ScriptedRandom::Range(int, int) {
    // The cast drops the fraction towards zero: 2.9 gives 2 and -0.5 gives 0.
    return static_cast<int>(Next());
}

float ScriptedRandom::Range(float, float) {
    return static_cast<float>(Next());
}

float ScriptedRandom::Value() {
    return static_cast<float>(Next());
}

double ScriptedRandom::Next() {
    // Checked first because front() on an empty deque is undefined.
    if (_values.empty()) throw EngineException("ScriptedRandom has no value left for this draw");
    const double value = _values.front();
    _values.pop_front();
    return value;
}

} // namespace quelvar::platform
