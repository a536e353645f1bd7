#pragma once

namespace quelvar {

namespace platform {
class AssetReader;
class IRandomSource;
} // namespace platform

// A designer's float range; draws include both ends.
struct Range {
    float Min = 0;
    float Max = 0;

    Range() = default;
    Range(float min, float max) : Min(min), Max(max) {}
    // Reads "Min" and "Max"; absent ones stay 0.
    static Range Read(platform::AssetReader& reader);

    void Init(float min, float max);
    float RandomValue() const;
    // Where the value lies between Min and Max, clamped to [0, 1].
    float GetNormalized(float value) const;
    float Clamp(float value) const;
    float Lerp(float t) const;
    bool IsWithin(float value) const { return Min <= value && value <= Max; }
};

// The number plus a fresh draw.
float operator+(float value, const Range& range);

// A designer's integer range; draws exclude Max, IsWithin includes it.
struct IntRange {
    int Min = 0;
    int Max = 0;

    IntRange() = default;
    IntRange(int min, int max) : Min(min), Max(max) {}
    // Reads "Min" and "Max"; absent ones stay 0.
    static IntRange Read(platform::AssetReader& reader);

    // Min when both ends are equal.
    int RandomValue() const;
    int RandomValue(platform::IRandomSource& source) const;
    float GetNormalized(float value) const;
    float Clamp(int value) const;
    float Lerp(float t) const;
    bool IsWithin(float value) const {
        return static_cast<float>(Min) <= value && value <= static_cast<float>(Max);
    }
};

// The number plus a fresh draw.
int operator+(int value, const IntRange& range);

} // namespace quelvar
