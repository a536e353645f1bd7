/*
 * Draws from, clamps to and interpolates over float and integer spans read from asset data. The
 * two kinds mirror each other, but the integer one returns floats from everything except its
 * draws.
 */
#include "core/random/Range.h"

#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"

#include <algorithm>

namespace quelvar {

Range Range::Read(platform::AssetReader& reader) {
    return {reader.Optional<float>("Min"), reader.Optional<float>("Max")};
}

void Range::Init(float min, float max) {
    Min = min;
    Max = max;
}

float Range::RandomValue() const {
    return platform::Random::Range(Min, Max);
}

float Range::GetNormalized(float value) const {
    return std::clamp((value - Min) / (Max - Min), 0.0f, 1.0f);
}

float Range::Clamp(float value) const {
    // Min is tested first, so a reversed range still gives a defined answer, which std::clamp
    // would not.
    if (value < Min) return Min;
    if (value > Max) return Max;
    return value;
}

float Range::Lerp(float t) const {
    return Min + std::clamp(t, 0.0f, 1.0f) * (Max - Min);
}

float operator+(float value, const Range& range) {
    return value + range.RandomValue();
}

IntRange IntRange::Read(platform::AssetReader& reader) {
    return {reader.Optional<int>("Min"), reader.Optional<int>("Max")};
}

int IntRange::RandomValue() const {
    return RandomValue(platform::Random::Source());
}

int IntRange::RandomValue(platform::IRandomSource& source) const {
    // Min 1 and Max 4 can give 1, 2 or 3.
    return source.Range(Min, Max);
}

float IntRange::GetNormalized(float value) const {
    // The casts keep the division fractional: 1 between 0 and 4 gives 0.25, not 0.
    return std::clamp((value - static_cast<float>(Min)) / static_cast<float>(Max - Min), 0.0f, 1.0f);
}

float IntRange::Clamp(int value) const {
    if (value < Min) return static_cast<float>(Min);
    if (value < Max) return static_cast<float>(value);
    return static_cast<float>(Max);
}

float IntRange::Lerp(float t) const {
    // The result is not rounded: halfway from 1 to 4 is 2.5.
    return std::clamp(t, 0.0f, 1.0f) * static_cast<float>(Max - Min) + static_cast<float>(Min);
}

int operator+(int value, const IntRange& range) {
    return value + range.RandomValue();
}

} // namespace quelvar
