/*
 * Yields a number that is a constant, a random draw or the next point of a curve. Evaluate tests
 * UseRange before UseCurve, so the range wins when both are set, and Value is the fallback. Curve
 * use keeps its position in the object, so each copy walks on separately.
 */
#include "core/random/FloatOptionalRange.h"

#include "platform/assets/AssetReader.h"

#include <algorithm>

namespace quelvar {

FloatOptionalRange FloatOptionalRange::FromValue(float value) {
    FloatOptionalRange range;
    range.Value = value;
    return range;
}

FloatOptionalRange FloatOptionalRange::Read(platform::AssetReader& reader) {
    FloatOptionalRange range;
    const int type = reader.Optional<int>("FloatType", static_cast<int>(FloatType::Value));
    if (type < static_cast<int>(FloatType::Value) || type > static_cast<int>(FloatType::Curve)) {
        reader.Error("FloatType", "must be 0 (Value), 1 (Range) or 2 (Curve)");
    } else {
        range.FloatType = static_cast<quelvar::FloatType>(type);
    }
    range.Value = reader.Optional<float>("Value");
    range.UseRange = reader.Optional<bool>("UseRange");
    range.RangeValue = Range::Read(*reader.Nested("RangeValue"));
    range.UseCurve = reader.Optional<bool>("UseCurve");
    range.Curve = platform::AnimationCurve::Read(*reader.Nested("Curve"));
    range.CurveStepEachUse = reader.Optional<float>("CurveStepEachUse");
    range.CurveStartTime = reader.Optional<float>("CurveStartTime");
    return range;
}

float FloatOptionalRange::Evaluate() {
    if (UseRange) return RangeValue.RandomValue();
    if (!UseCurve) return Value;
    if (_first) {
        _t = CurveStartTime;
        _first = false;
    }
    // Read before stepping: with start 0, step 0.4 and a last key at 1, calls read the curve at 0,
    // 0.4, 0.8, 1 and then stay at 1.
    const float value = Curve.Evaluate(_t);
    // Clamped lower bound first, so a curve that ends before time 0 still has a last step.
    _t = std::min(std::max(_t + CurveStepEachUse, 0.0f), Curve.LastKeyTime());
    return value;
}

bool FloatOptionalRange::IsDelay() const {
    // A range or curve counts as a delay even if it may yield 0.
    return FloatType == FloatType::Range || FloatType == FloatType::Curve ||
           (FloatType == FloatType::Value && Value > 0);
}

} // namespace quelvar
