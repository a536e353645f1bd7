#pragma once

namespace quelvar::platform {

// Where the process's random draws come from; tests swap in a scripted one.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    virtual void Seed(int seed) = 0;
    // From min (included) to maxExclusive (excluded).
    virtual int Range(int min, int maxExclusive) = 0;
    // From min to max, both included.
    virtual float Range(float min, float max) = 0;
    // From 0 to 1, both included.
    virtual float Value() = 0;
};

} // namespace quelvar::platform
