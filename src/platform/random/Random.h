#pragma once

#include "platform/random/IRandomSource.h"

namespace quelvar::platform {

// The process's one random generator; main thread only. Draws go to the
// installed source, which is the real generator unless a test has put
// another in place.
class Random {
public:
    static void Seed(int seed);
    // From min (included) to maxExclusive (excluded).
    static int Range(int min, int maxExclusive);
    // From min to max, both included.
    static float Range(float min, float max);
    // From 0 to 1, both included.
    static float Value();
    // The installed source, for helpers that take a source of their own.
    static IRandomSource& Source() { return *Current(); }

private:
    friend class ScopedRandomSource;
    static IRandomSource*& Current();
};

// Installs a source for as long as it lives, then puts back the one before.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(IRandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    IRandomSource* _previous;
};

} // namespace quelvar::platform
