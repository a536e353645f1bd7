#pragma once

#include "platform/math/Vector.h"

namespace quelvar {

namespace platform {
class AssetReader;
}

// A designer's range of 2D vectors; each component is drawn on its own, x
// first, both ends included.
struct Range2 {
    platform::Vector2 Min;
    platform::Vector2 Max;

    // Reads "Min" and "Max" as {"x":…,"y":…}; absent parts stay 0.
    static Range2 Read(platform::AssetReader& reader);
    platform::Vector2 RandomValue() const;
};

// The same in three dimensions: x, then y, then z.
struct Range3 {
    platform::Vector3 Min;
    platform::Vector3 Max;

    static Range3 Read(platform::AssetReader& reader);
    platform::Vector3 RandomValue() const;
};

// The vector plus a fresh draw.
platform::Vector2 operator+(const platform::Vector2& value, const Range2& range);
platform::Vector3 operator+(const platform::Vector3& value, const Range3& range);

} // namespace quelvar
