/*
 * Plain float vectors, zero by default, with addition part by part and exact comparison, so values
 * that differ only by rounding are unequal.
 */
#pragma once

namespace quelvar::platform {

struct Vector2 {
    float X = 0;
    float Y = 0;

    bool operator==(const Vector2&) const = default;
    Vector2 operator+(const Vector2& other) const { return {X + other.X, Y + other.Y}; }
};

struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    bool operator==(const Vector3&) const = default;
    Vector3 operator+(const Vector3& other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
};

} // namespace quelvar::platform
