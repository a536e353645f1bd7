#pragma once

#include "platform/random/IRandomSource.h"

#include <cstddef>
#include <deque>
#include <initializer_list>

namespace quelvar::platform {

// A source for tests: every draw, of any kind, returns the next scripted value
// as given (truncated for integer draws), whatever the bounds. Running out
// throws, so a test learns about a draw it did not expect.
class ScriptedRandom : public IRandomSource {
public:
    ScriptedRandom(std::initializer_list<double> values);

    size_t Remaining() const { return _values.size(); }

    // Seeding changes nothing: the script is the sequence.
    void Seed(int) override {}
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

private:
    double Next();

    std::deque<double> _values;
};

} // namespace quelvar::platform
