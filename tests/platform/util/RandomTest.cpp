/*
 * Checks the bounds, the repeatability and the replacement of random sources. The bounds tests
 * draw many times from a generator with a fixed seed, so a failure comes back on each run. The
 * static Random calls go to a current source, which a ScopedRandomSource swaps for a scripted one
 * until the guard ends.
 */
#include "platform/random/Random.h"
#include "platform/errors/EngineException.h"
#include "platform/random/MersenneTwisterRandom.h"
#include "platform/random/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace quelvar::platform;

namespace {

constexpr int DRAWS = 20000;

// Low and High are the smallest and largest values allowed, both included, for a draw with Min and
// MaxExclusive.
struct IntBounds {
    int Min;
    int MaxExclusive;
    int Low;
    int High;
};

} // namespace

TEST(Random, IntegerDrawsStayWithinBoundsAndDegenerateBoundsGiveMin) {
    // Equal or inverted bounds give Min, so {5, 3} yields 5. INT_MIN to INT_MAX spans 4294967295
    // values, which overflows an int if the width is computed in one.
    const std::vector<IntBounds> cases = {
        {2, 5, 2, 4},
        {5, 5, 5, 5},
        {5, 3, 5, 5},
        {-3, -2, -3, -3},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX},
    };
    MersenneTwisterRandom random(1);
    for (const auto& bounds : cases) {
        for (int i = 0; i < 1000; ++i) {
            const int value = random.Range(bounds.Min, bounds.MaxExclusive);
            ASSERT_GE(value, bounds.Low) << bounds.Min << ".." << bounds.MaxExclusive;
            ASSERT_LE(value, bounds.High) << bounds.Min << ".." << bounds.MaxExclusive;
        }
    }
}

TEST(Random, IntegerDrawsReachEveryValueButTheUpperBound) {
    MersenneTwisterRandom random(2);
    std::set<int> seen;
    // With three possible values, 20000 draws leave practically no chance of missing one.
    for (int i = 0; i < DRAWS; ++i)
        seen.insert(random.Range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST(Random, FloatDrawsIncludeBothBoundsAndAcceptInvertedOnes) {
    MersenneTwisterRandom random(3);
    EXPECT_EQ(random.Range(1.0f, 1.0f), 1.0f);
    for (int i = 0; i < DRAWS; ++i) {
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        // Bounds that are not exact in binary must still never be overstepped by rounding.
        const float value = random.Range(0.1f, 0.3f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.3f);
        const float inverted = random.Range(5.0f, 1.0f);
        ASSERT_GE(inverted, 1.0f);
        ASSERT_LE(inverted, 5.0f);
    }
}

TEST(Random, TheSameSeedRepeatsTheSameDraws) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 10; ++i)
            values.push_back(Random::Value() + static_cast<float>(Random::Range(0, 100)));
        return values;
    };
    // Seeding again before the second draw restarts the sequence; without it the draws would go on
    // from where the first ten ended.
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, ScriptedSourcesAnswerInOrderAndGiveWayWhenTheirGuardEnds) {
    ScriptedRandom outer{7, 0.25};
    ScopedRandomSource outerGuard(outer);
    {
        // Out of the asked bounds on purpose: the script is returned as written.
        ScriptedRandom inner{9, 0.5, 0.75};
        // Declared after its source, the guard ends first, so the current source is never a
        // destroyed one.
        ScopedRandomSource innerGuard(inner);
        EXPECT_EQ(Random::Range(0, 3), 9);
        EXPECT_EQ(Random::Range(0.0f, 0.1f), 0.5f);
        EXPECT_EQ(Random::Value(), 0.75f);
        EXPECT_EQ(inner.Remaining(), 0u);
        // A used-up script throws and does not fall back on the outer source.
        EXPECT_THROW(Random::Value(), EngineException);
    }
    // The inner draws took nothing from the outer script, so its first value is still 7.
    EXPECT_EQ(Random::Range(0, 10), 7);
    EXPECT_EQ(Random::Value(), 0.25f);
}
