#include "platform/random/MersenneTwisterRandom.h"

#include <cmath>
#include <cstdint>

namespace quelvar::platform {

namespace {

// 24 bits are all a float's mantissa holds, so every step is exact and 1 is reachable.
constexpr int UNIT_BITS = 24;
constexpr float UNIT_STEPS = static_cast<float>((std::uint64_t{1} << UNIT_BITS) - 1);

std::uint64_t SeedBits(int seed) {
    return static_cast<std::uint32_t>(seed);
}

} // namespace

MersenneTwisterRandom::MersenneTwisterRandom() : _engine(std::random_device{}()) {}

MersenneTwisterRandom::MersenneTwisterRandom(int seed) : _engine(SeedBits(seed)) {}

void MersenneTwisterRandom::Seed(int seed) {
    _engine.seed(SeedBits(seed));
}

int MersenneTwisterRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // In 64 bits the span of any two ints fits, and the modulo's bias is far below 2^-30.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(_engine() % span));
}

float MersenneTwisterRandom::Range(float min, float max) {
    // lerp gives exactly max at 1 and never leaves the bounds through rounding.
    return std::lerp(min, max, Value());
}

float MersenneTwisterRandom::Value() {
    return static_cast<float>(_engine() >> (64 - UNIT_BITS)) / UNIT_STEPS;
}

} // namespace quelvar::platform
