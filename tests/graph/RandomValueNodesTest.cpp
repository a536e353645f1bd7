/*
 * Feeds random value nodes with scripted draws and checks both the numbers they return and the
 * bounds they asked for. A recording source is put in force for the scope of a test, the nodes are
 * pulled by canvas guid, and the recorded lists then show how often and between which bounds they
 * drew. Scripted draws are used up in order, so the order of the pulls decides which number a node
 * gets. One test uses a real generator instead, to sample the int range.
 */
#include "graph/support/ValueNodeTest.h"
#include "platform/random/MersenneTwisterRandom.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"

#include <cmath>
#include <utility>
#include <vector>

namespace quelvar::testing {
namespace {

// Scripted draws that also record the bounds each draw was asked for.
class RecordingRandom : public platform::ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;

    int Range(int min, int maxExclusive) override {
        IntBounds.emplace_back(min, maxExclusive);
        return ScriptedRandom::Range(min, maxExclusive);
    }
    float Range(float min, float max) override {
        FloatBounds.emplace_back(min, max);
        return ScriptedRandom::Range(min, max);
    }

    std::vector<std::pair<int, int>> IntBounds;
    std::vector<std::pair<float, float>> FloatBounds;
};

using RandomValueNodesTest = ValueNodeTest;

TEST_F(RandomValueNodesTest, EachPullDrawsBetweenTheBoundsOfTheMode) {
    // The first int pull takes 3, the float pull 1, the int pull at output 5 the second 1, and the
    // pull with a connected minimum 6. The draws are declared before the scoped source that refers
    // to them, so they outlive it.
    RecordingRandom draws{3, 1, 1, 6};
    platform::ScopedRandomSource source(draws);
    EXPECT_EQ(Pull<int32_t>("random-int"), 3);
    EXPECT_EQ(Pull<float>("random-float"), 1.0f);
    // The output index is not checked; every pull draws anew.
    EXPECT_EQ(Pull<int32_t>("random-int", 5), 1);
    EXPECT_EQ(Pull<int32_t>("random-int-connected-min"), 6);
    // The upper int bound is exclusive: {1, 4} can give 1, 2 or 3, and {5, 9} can give 5 to 8.
    EXPECT_EQ(draws.IntBounds, (std::vector<std::pair<int, int>>{{1, 4}, {1, 4}, {5, 9}}));
    EXPECT_EQ(draws.FloatBounds, (std::vector<std::pair<float, float>>{{0.0f, 1.0f}}));
}

TEST_F(RandomValueNodesTest, IntModeNeverDrawsItsUpperBound) {
    platform::MersenneTwisterRandom generator(17);
    platform::ScopedRandomSource source(generator);
    // Indexed by the drawn value, so slot 0 stays unused. The range assertion leaves the test
    // before a bad value could index outside the four slots.
    std::vector<int> seen(4);
    for (int i = 0; i < 200; ++i) {
        const int32_t value = Pull<int32_t>("random-int");
        ASSERT_TRUE(value >= 1 && value <= 3) << value;
        ++seen[static_cast<size_t>(value)];
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(RandomValueNodesTest, AModeWithoutNumbersFailsBeforeDrawing) {
    RecordingRandom draws{1};
    platform::ScopedRandomSource source(draws);
    EXPECT_EQ(FailureOf("random-mode-string"),
              AtNode0("Get Random Value", "random-mode-string",
                      "GE_GetRandomValueNode computes with ints or floats, not with values of type 2"));
    EXPECT_TRUE(draws.IntBounds.empty() && draws.FloatBounds.empty());
}

TEST_F(RandomValueNodesTest, RoundedValuesSnapToThePrecisionSteps) {
    struct Case {
        const char* Guid;
        double Draw;
        float Expected;
    };
    // The results fit steps of 0.1: 0.37 goes down to 0.3 and 0.31 up to 0.4, while 0.0 and 1.0
    // already lie on a step and stay.
    const std::vector<Case> cases{
        {"rounded-floor", 0.37, 0.3f},
        {"rounded-floor", 1.0, 1.0f},
        {"rounded-ceil", 0.31, 0.4f},
        {"rounded-ceil", 0.0, 0.0f},
        // A connected "Floor" decides over the authored one.
        {"rounded-floor-connected", 0.31, 0.4f},
    };
    for (const auto& rounded : cases) {
        SCOPED_TRACE(std::string(rounded.Guid) + " at " + std::to_string(rounded.Draw));
        RecordingRandom draws{rounded.Draw};
        platform::ScopedRandomSource source(draws);
        ExpectSameValue(Pull(rounded.Guid), rounded.Expected);
        EXPECT_EQ(draws.FloatBounds, (std::vector<std::pair<float, float>>{{0.0f, 1.0f}}));
    }
}

TEST_F(RandomValueNodesTest, ARoundedValueWithoutPrecisionIsNotANumber) {
    RecordingRandom draws{0.5};
    platform::ScopedRandomSource source(draws);
    // NaN is unequal even to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(Pull<float>("rounded-zero-precision")));
}

} // namespace
} // namespace quelvar::testing
