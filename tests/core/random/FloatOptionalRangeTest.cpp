/*
 * Checks a number that is fixed, drawn from a range or read off a curve. The position on the curve
 * is state inside the object and moves with each Evaluate, so the order of reads matters and a
 * copy goes its own way. The kind and the Use flags are separate settings: IsDelay goes by the
 * kind, Evaluate by the flags. The last test reads the same fields from a JSON record.
 */
#include "core/random/FloatOptionalRange.h"
#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelvar;
using platform::AnimationCurve;

namespace {

// value = time from 0 to 1.
AnimationCurve Diagonal() {
    // The tangents of 1 equal the slope between the two keys, which keeps the line straight. A
    // curve read therefore shows the current time directly.
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

FloatOptionalRange CurveDriven(float start, float step) {
    FloatOptionalRange range;
    range.FloatType = FloatType::Curve;
    range.UseCurve = true;
    range.Curve = Diagonal();
    range.CurveStartTime = start;
    range.CurveStepEachUse = step;
    return range;
}

// Takes the range by reference because each read moves its position on the curve.
std::vector<float> Reads(FloatOptionalRange& range, int count) {
    std::vector<float> reads;
    for (int i = 0; i < count; ++i)
        reads.push_back(range.Evaluate());
    return reads;
}

} // namespace

TEST(FloatOptionalRange, ACurveValueStepsOnEachUseAndStopsAtTheLastKey) {
    FloatOptionalRange forward = CurveDriven(0, 0.5f);
    // The times are 0, 0.5 and 1; the next step would lead to 1.5, but reads stay at the last key.
    EXPECT_EQ(Reads(forward, 5), (std::vector<float>{0, 0.5f, 1, 1, 1}));

    FloatOptionalRange backward = CurveDriven(1, -0.75f);
    // From 1 to 0.25, and then -0.5 is held at the first key, which reads 0.
    EXPECT_EQ(Reads(backward, 3), (std::vector<float>{1, 0.25f, 0}));

    // A copy carries on from where it was taken, on its own.
    FloatOptionalRange original = CurveDriven(0, 0.25f);
    // Moves the position from 0 to 0.25 before the copy is made. The copy's two reads then leave
    // the original at 0.25.
    original.Evaluate();
    FloatOptionalRange copy = original;
    EXPECT_EQ(Reads(copy, 2), (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(Reads(original, 1), (std::vector<float>{0.25f}));
}

TEST(FloatOptionalRange, TheFlagsChooseWhatEvaluateReads) {
    platform::ScriptedRandom script{3.5};
    platform::ScopedRandomSource scoped(script);

    // Gives all three sources something to offer. The range wins over both the curve and the
    // stored 9, which shows as the scripted 3.5.
    FloatOptionalRange ranged = FloatOptionalRange::FromValue(9);
    ranged.UseRange = true;
    ranged.UseCurve = true;
    ranged.RangeValue = Range(3, 4);
    EXPECT_EQ(ranged.Evaluate(), 3.5f);

    FloatOptionalRange fixed = FloatOptionalRange::FromValue(2.5f);
    EXPECT_EQ(fixed.Evaluate(), 2.5f);
    EXPECT_FALSE(fixed.UseRange);
    EXPECT_EQ(FloatOptionalRange().Evaluate(), 0.0f);
}

TEST(FloatOptionalRange, IsDelayReadsTheStoredKind) {
    struct Case {
        FloatType Type;
        float Value;
        bool Expected;
    };
    // A fixed value is a delay only above zero. A range or curve counts as one even with a stored
    // value of 0, since what it yields is not known in advance.
    for (const Case& c : {Case{FloatType::Value, 0, false}, Case{FloatType::Value, -1, false},
                          Case{FloatType::Value, 0.1f, true}, Case{FloatType::Range, 0, true},
                          Case{FloatType::Curve, 0, true}}) {
        FloatOptionalRange range = FloatOptionalRange::FromValue(c.Value);
        range.FloatType = c.Type;
        EXPECT_EQ(range.IsDelay(), c.Expected) << static_cast<int>(c.Type) << " " << c.Value;
    }
}

TEST(FloatOptionalRange, ReadsItsAuthoredRecordAndReportsABadKind) {
    const auto record = nlohmann::ordered_json::parse(R"({
        "delay": {"FloatType": 2, "UseCurve": true, "CurveStepEachUse": 0.5,
                  "RangeValue": {"Min": 1, "Max": 2},
                  "Curve": {"Keys": [{"Time": 0, "Value": 0, "InTangent": 1, "OutTangent": 1},
                                     {"Time": 1, "Value": 1, "InTangent": 1, "OutTangent": 1}]}},
        "broken": {"FloatType": 7}
    })");
    platform::ContentReport report;
    platform::CapturingLogSink log;
    platform::JsonAssetReader reader(record, "test.json", "asset-1", report);

    FloatOptionalRange delay = FloatOptionalRange::Read(*reader.Nested("delay"));
    EXPECT_EQ(delay.FloatType, FloatType::Curve);
    EXPECT_EQ(delay.RangeValue.Max, 2.0f);
    // The record has no CurveStartTime, and the reads begin at 0.
    EXPECT_EQ(Reads(delay, 3), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_TRUE(report.Errors().empty());

    // 7 is not a known kind. Reading goes on with Value and puts one error in the report, which
    // names the path of the field.
    EXPECT_EQ(FloatOptionalRange::Read(*reader.Nested("broken")).FloatType, FloatType::Value);
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_NE(report.Errors()[0].find("broken.FloatType"), std::string::npos) << report.Errors()[0];
}
