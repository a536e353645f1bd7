/*
 * Checks number and vector ranges: the limits of their draws, the helpers that clamp, scale and
 * test a value, and reading from JSON. Seeded draws test the bounds over many values, and scripted
 * ones show which draw goes where. Whether an end belongs to a range depends on the type and on
 * the method asked, so the ends are tested one by one.
 */
#include "core/random/Range.h"
#include "core/random/SRange.h"
#include "core/random/VectorRange.h"
#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/random/MersenneTwisterRandom.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace quelvar;
using platform::MersenneTwisterRandom;
using platform::ScopedRandomSource;
using platform::ScriptedRandom;

TEST(Range, DrawsStayWithinTheirBoundsOverManySeededDraws) {
    MersenneTwisterRandom generator(1234);
    ScopedRandomSource scoped(generator);

    std::set<int> ints;
    const IntRange dice(2, 5);
    for (int i = 0; i < 500; ++i)
        ints.insert(dice.RandomValue());
    // The upper end of an integer draw is left out, so 2 to 5 yields 2, 3 and 4. Comparing whole
    // sets also shows that each of them came up.
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));

    const Range unit(-1.5f, 2.0f);
    for (int i = 0; i < 500; ++i) {
        const float value = unit.RandomValue();
        EXPECT_GE(value, -1.5f);
        EXPECT_LE(value, 2.0f);
    }
    EXPECT_EQ(Range(1, 1).RandomValue(), 1.0f);
    // With equal ends the result is that end, although leaving out the upper end would leave no
    // integer to draw.
    EXPECT_EQ(IntRange(7, 7).RandomValue(), 7);
}

TEST(Range, AddingARangeAddsAFreshDraw) {
    ScriptedRandom script{0.25, 3};
    ScopedRandomSource scoped(script);
    EXPECT_EQ(1.0f + Range(0, 1), 1.25f);
    // The second scripted number, 3, is added to 10; the first went to the float range above.
    EXPECT_EQ(10 + IntRange(0, 5), 13);
}

TEST(Range, ShapingHelpersClampAtTheEnds) {
    const Range range(2, 6);
    // (4 - 2) / (6 - 2) = 0.5. Values outside the range are held at 0 and 1.
    EXPECT_EQ(range.GetNormalized(4), 0.5f);
    EXPECT_EQ(range.GetNormalized(-10), 0.0f);
    EXPECT_EQ(range.GetNormalized(10), 1.0f);
    EXPECT_EQ(range.Clamp(1), 2.0f);
    EXPECT_EQ(range.Clamp(7), 6.0f);
    EXPECT_EQ(range.Clamp(3), 3.0f);
    EXPECT_EQ(range.Lerp(0.25f), 3.0f);
    // A factor of 2 is treated as 1, so the result stays at the upper end.
    EXPECT_EQ(range.Lerp(2), 6.0f);
    EXPECT_TRUE(range.IsWithin(2));
    EXPECT_TRUE(range.IsWithin(6));
    EXPECT_FALSE(range.IsWithin(6.01f));

    const IntRange ints(2, 5);
    // The upper end counts as within the range, even though RandomValue leaves it out.
    EXPECT_TRUE(ints.IsWithin(5));
    EXPECT_FALSE(ints.IsWithin(5.5f));
    EXPECT_EQ(ints.Clamp(1), 2.0f);
    EXPECT_EQ(ints.Clamp(4), 4.0f);
    EXPECT_EQ(ints.Clamp(5), 5.0f);
    EXPECT_EQ(ints.Clamp(9), 5.0f);
    // The helpers work in floats on the full width of 3: (3.5 - 2) / 3 = 0.5. Lerp with a third
    // gives 2 + 1 = 3.
    EXPECT_EQ(ints.GetNormalized(3.5f), 0.5f);
    EXPECT_EQ(ints.Lerp(-1), 2.0f);
    EXPECT_EQ(ints.Lerp(1.0f / 3), 3.0f);
}

TEST(SRange, TheLowerEndIsIncludedOnlyOnRequest) {
    const SRange range(0, 10);
    // The flag affects only the lower end; the upper end of 10 is included either way.
    EXPECT_FALSE(range.Contains(0, false));
    EXPECT_TRUE(range.Contains(0, true));
    EXPECT_TRUE(range.Contains(10, false));
    EXPECT_TRUE(range.Contains(10, true));
    EXPECT_FALSE(range.Contains(10.5f, true));
}

TEST(Range, VectorRangesDrawEachComponentInOrderAndAddAFreshDraw) {
    // Used up in order: three numbers for the first box, three for the sum and two for the flat
    // range.
    ScriptedRandom script{1, 2, 3, 4, 5, 6, 7, 8};
    ScopedRandomSource scoped(script);
    const Range3 box{{0, 0, 0}, {10, 10, 10}};
    EXPECT_EQ(box.RandomValue(), (platform::Vector3{1, 2, 3}));
    // Adding draws a new vector, 4, 5, 6, instead of reusing the earlier one, and adds 1 to each
    // component.
    EXPECT_EQ((platform::Vector3{1, 1, 1} + box), (platform::Vector3{5, 6, 7}));
    EXPECT_EQ((Range2{{0, 0}, {10, 10}}.RandomValue()), (platform::Vector2{7, 8}));
}

TEST(Range, VectorRangesReadTheirComponentsAndLeaveAbsentOnesAtZero) {
    platform::ContentReport report;
    // Min has no z, which must come out as 0 and not be taken from Max.
    const auto record = nlohmann::ordered_json::parse(R"({"Min":{"x":-1,"y":2},"Max":{"x":3,"y":4,"z":5}})");
    platform::JsonAssetReader reader(record, "range.json", "range", report);
    const auto range = Range3::Read(reader);
    EXPECT_EQ(range.Min, (platform::Vector3{-1, 2, 0}));
    EXPECT_EQ(range.Max, (platform::Vector3{3, 4, 5}));
}
