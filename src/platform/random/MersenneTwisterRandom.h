#pragma once

#include "platform/random/IRandomSource.h"

#include <random>

namespace quelvar::platform {

// The real generator. Draws are mapped onto ranges by our own arithmetic, not
// the standard distributions, so a seed gives the same draws with every library.
class MersenneTwisterRandom : public IRandomSource {
public:
    // Seeded from the system's entropy source.
    MersenneTwisterRandom();
    explicit MersenneTwisterRandom(int seed);

    void Seed(int seed) override;
    // Equal or inverted bounds give min.
    int Range(int min, int maxExclusive) override;
    // Inverted bounds draw between them just the same.
    float Range(float min, float max) override;
    float Value() override;

private:
    std::mt19937_64 _engine;
};

} // namespace quelvar::platform
