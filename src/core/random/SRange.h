#pragma once

namespace quelvar {

// A fixed span of values whose upper end always belongs to it.
class SRange {
public:
    SRange(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }

    // `inclusive` governs the lower end only.
    bool Contains(float value, bool inclusive) const {
        return (inclusive ? value >= _min : value > _min) && value <= _max;
    }

private:
    float _min;
    float _max;
};

} // namespace quelvar
