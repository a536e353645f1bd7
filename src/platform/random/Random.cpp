/*
 * Sends every seeding and draw to the source that one shared pointer names, which scoped installs
 * swap and restore.
 */
#include "platform/random/Random.h"

#include "platform/random/MersenneTwisterRandom.h"

namespace quelvar::platform {

IRandomSource*& Random::Current() {
    // Built on first use, so a draw during another file's static initialisation still finds a
    // generator.
    static MersenneTwisterRandom processGenerator;
    static IRandomSource* current = &processGenerator;
    return current;
}

void Random::Seed(int seed) {
    Current()->Seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    return Current()->Range(min, maxExclusive);
}

float Random::Range(float min, float max) {
    return Current()->Range(min, max);
}

float Random::Value() {
    return Current()->Value();
}

ScopedRandomSource::ScopedRandomSource(IRandomSource& source) : _previous(Random::Current()) {
    Random::Current() = &source;
}

ScopedRandomSource::~ScopedRandomSource() {
    // Nested scopes must end in reverse order, or a stale source returns.
    Random::Current() = _previous;
}

} // namespace quelvar::platform
