#pragma once

#include <vector>

namespace quelvar::platform {

class AssetReader;

// One key of a curve: the value at a time, and the slopes on either side.
struct CurveKey {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

// A value by time through keys joined by cubic Hermite segments. Before the
// first key and after the last the curve holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // Reads "Keys", a list of {"Time", "Value", "InTangent", "OutTangent"};
    // the tangents default to 0.
    static AnimationCurve Read(AssetReader& reader);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // The time of the last key; 0 for a curve without keys.
    float LastKeyTime() const;

    const std::vector<CurveKey>& Keys() const { return _keys; }

private:
    std::vector<CurveKey> _keys;
};

} // namespace quelvar::platform
