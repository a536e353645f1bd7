/*
 * Reads boxes of 2D and 3D vectors from nested asset fields and draws points inside them. Both
 * sizes share ReadVector, and the operators add one draw to a given vector.
 */
#include "core/random/VectorRange.h"

#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"

namespace quelvar {

using platform::Random;
using platform::Vector2;
using platform::Vector3;

namespace {

Vector3 ReadVector(platform::AssetReader& reader, const char* field) {
    const auto part = reader.Nested(field);
    return {part->Optional<float>("x"), part->Optional<float>("y"), part->Optional<float>("z")};
}

} // namespace

Range2 Range2::Read(platform::AssetReader& reader) {
    // The 2D range goes through the 3D reader and drops z.
    const auto min = ReadVector(reader, "Min");
    const auto max = ReadVector(reader, "Max");
    return {{min.X, min.Y}, {max.X, max.Y}};
}

Vector2 Range2::RandomValue() const {
    // Separate statements fix the order in which the random stream is used; swapping them would
    // change the vectors that a given stream produces.
    const float x = Random::Range(Min.X, Max.X);
    const float y = Random::Range(Min.Y, Max.Y);
    return {x, y};
}

Range3 Range3::Read(platform::AssetReader& reader) {
    return {ReadVector(reader, "Min"), ReadVector(reader, "Max")};
}

Vector3 Range3::RandomValue() const {
    const float x = Random::Range(Min.X, Max.X);
    const float y = Random::Range(Min.Y, Max.Y);
    const float z = Random::Range(Min.Z, Max.Z);
    return {x, y, z};
}

Vector2 operator+(const Vector2& value, const Range2& range) {
    return value + range.RandomValue();
}

Vector3 operator+(const Vector3& value, const Range3& range) {
    return value + range.RandomValue();
}

} // namespace quelvar
