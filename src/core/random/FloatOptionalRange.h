#pragma once

#include "core/random/Range.h"
#include "platform/animation/AnimationCurve.h"

namespace quelvar {

enum class FloatType { Value = 0, Range = 1, Curve = 2 };

// A designer's number: a constant, a draw from a range, or a curve read one
// step further along on every use. FloatType is what IsDelay reads; UseRange
// and UseCurve are what Evaluate reads.
struct FloatOptionalRange {
    quelvar::FloatType FloatType = FloatType::Value;
    float Value = 0;
    bool UseRange = false;
    Range RangeValue;
    bool UseCurve = false;
    platform::AnimationCurve Curve;
    float CurveStepEachUse = 0;
    float CurveStartTime = 0;

    static FloatOptionalRange FromValue(float value);
    // Reads the fields above under their own names; FloatType as its number.
    static FloatOptionalRange Read(platform::AssetReader& reader);

    // A curve-driven value moves on by its step with every call.
    float Evaluate();
    bool IsDelay() const;

private:
    float _t = 0;
    bool _first = true;
};

} // namespace quelvar
