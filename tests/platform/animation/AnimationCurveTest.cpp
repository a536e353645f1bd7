/*
 * Checks how a curve reads between its keys, outside them and without any.
 */
#include "platform/animation/AnimationCurve.h"

#include <gtest/gtest.h>

using quelvar::platform::AnimationCurve;

TEST(AnimationCurve, HoldsItsEndValuesOutsideTheKeys) {
    // The keys are given out of order and must be sorted by time.
    const AnimationCurve curve({{2, 5}, {1, 3}});
    EXPECT_EQ(curve.Keys().front().Time, 1.0f);
    EXPECT_EQ(curve.Evaluate(-4), 3.0f);
    EXPECT_EQ(curve.Evaluate(1), 3.0f);
    EXPECT_EQ(curve.Evaluate(2), 5.0f);
    EXPECT_EQ(curve.Evaluate(9), 5.0f);
    EXPECT_EQ(curve.LastKeyTime(), 2.0f);
    // Flat tangents ease in and out, through the middle value halfway.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 4.0f);
    EXPECT_LT(curve.Evaluate(1.25f), 3.5f);
}

TEST(AnimationCurve, TangentsShapeTheSegments) {
    const AnimationCurve line({{0, 0, 2, 2}, {1, 2, 2, 2}, {3, 2, 0, 0}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.75f), 1.5f);
    // Halfway between two keys of value 2, the outgoing tangent of 2 over 2 seconds still lifts
    // the curve: 2 + 0.125 * 2 * 2 = 2.5.
    EXPECT_FLOAT_EQ(line.Evaluate(2), 2.5f);
    EXPECT_EQ(line.LastKeyTime(), 3.0f);
}

TEST(AnimationCurve, ACurveWithoutKeysReadsZero) {
    const AnimationCurve none;
    EXPECT_EQ(none.Evaluate(1), 0.0f);
    EXPECT_EQ(none.LastKeyTime(), 0.0f);
    // A single key holds its value at all times.
    EXPECT_EQ(AnimationCurve({{4, 7}}).Evaluate(0), 7.0f);
}
