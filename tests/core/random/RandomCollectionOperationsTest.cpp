/*
 * Checks picking an element, finding the largest or smallest, and shuffling. Scripted numbers fix
 * which element a draw picks and show how many draws were used, while a seeded generator supplies
 * the many shuffles needed to judge their spread. The searches for extremes return an optional,
 * which is empty when no element qualifies.
 */
#include "core/random/RandomCollectionOperations.h"
#include "platform/random/MersenneTwisterRandom.h"
#include "platform/random/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <vector>

using quelvar::RandomCollectionOperations;
using quelvar::platform::ScopedRandomSource;

namespace {
// Scores an element by its own value, in the optional form that lets other scorers report that an
// element has none.
std::optional<float> Itself(float value) {
    return value;
}
} // namespace

TEST(RandomCollectionOperations, PicksByDrawOrByGivenPosition) {
    // The first draw, 2, picks 'c' at position 2, and the second, 1, picks 'b'.
    quelvar::platform::ScriptedRandom script{2, 1};
    ScopedRandomSource scoped(script);
    const std::vector<char> letters{'a', 'b', 'c', 'd'};

    EXPECT_EQ(RandomCollectionOperations::RandomElement(letters), 'c');
    int index = -1;
    // A position of -1 asks for a draw, and the position drawn comes back through index.
    EXPECT_EQ(RandomCollectionOperations::RandomElement(letters, -1, index), 'b');
    EXPECT_EQ(index, 1);
    // A given position draws nothing.
    EXPECT_EQ(RandomCollectionOperations::RandomElement(std::span(letters), 3, index), 'd');
    EXPECT_EQ(index, 3);
    EXPECT_EQ(RandomCollectionOperations::LastElement(letters), 'd');
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST(RandomCollectionOperations, ExtremesTakeTheFirstOfEqualsAndSkipMissingValues) {
    const std::vector<float> values{2, 5, 5, 1};
    const std::vector<int> positions{0, 1, 2, 3};
    // The elements are positions rather than values, so the result tells which of the two fives
    // was taken: the one at 1, not the one at 2.
    auto valueAt = [&](int position) { return std::optional<float>(values[static_cast<size_t>(position)]); };
    EXPECT_EQ(RandomCollectionOperations::MaxElement(positions, valueAt), 1);
    EXPECT_EQ(RandomCollectionOperations::MinElement(positions, valueAt), 3);

    const std::array<float, 0> none{};
    EXPECT_EQ(RandomCollectionOperations::MaxElement(none, Itself), std::nullopt);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> odd{nan, std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::max()};
    auto noValueForNegatives = [](float value) {
        return value < 0 ? std::nullopt : std::optional<float>(value);
    };
    // NaN does not compare greater than anything, and lowest() does not count as a maximum either,
    // so nothing is found. In the same way max() alone gives no minimum below.
    EXPECT_EQ(RandomCollectionOperations::MaxElement(std::span(odd).first(2), Itself), std::nullopt);
    EXPECT_EQ(RandomCollectionOperations::MinElement(odd, Itself), std::numeric_limits<float>::lowest());
    // NaN < 0 is false, so NaN still reaches the search as a value; only lowest() is turned into a
    // missing one.
    EXPECT_EQ(RandomCollectionOperations::MaxElement(odd, noValueForNegatives),
              std::numeric_limits<float>::max());
    EXPECT_EQ(RandomCollectionOperations::MinElement(std::span(odd).last(1), Itself), std::nullopt);
}

TEST(RandomCollectionOperations, ShuffleOfOneDrawsNothingAndLongerListsAreUniform) {
    // Holds no numbers, so a shuffle of one element has nothing to draw from.
    quelvar::platform::ScriptedRandom empty{};
    {
        // The inner block ends this source before the seeded generator takes over.
        ScopedRandomSource scoped(empty);
        std::vector<int> single{7};
        RandomCollectionOperations::Shuffle(single);
        EXPECT_EQ(single, std::vector<int>{7});
    }

    quelvar::platform::MersenneTwisterRandom generator(99);
    ScopedRandomSource scoped(generator);
    std::map<std::vector<int>, int> seen;
    const int rounds = 6000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> list{1, 2, 3};
        RandomCollectionOperations::Shuffle(list);
        ++seen[list];
    }
    // Three elements have 3! = 6 orders, and all of them must turn up. Each is expected about 1000
    // times in 6000 rounds, give or take 120; the fixed seed makes the counts repeat.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [permutation, count] : seen)
        EXPECT_NEAR(count, rounds / 6, 120);
}
