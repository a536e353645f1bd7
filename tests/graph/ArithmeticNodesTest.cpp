/*
 * Pulls results from arithmetic nodes authored under a guid and checks either the value or the
 * whole failure text. A table of values covers modes, spare inputs, empty input lists and the
 * limits of int and float. The later tests cover failures, requested types and repeated pulls.
 * Pulling and comparing are left to the shared fixture, so a row is little more than a guid and
 * what to expect.
 */
#include "graph/support/ValueNodeTest.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"

#include <limits>
#include <vector>

namespace quelvar::testing {
namespace {

using ArithmeticNodesTest = ValueNodeTest;

constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

TEST_F(ArithmeticNodesTest, ResultsFollowTheModeAndTheSpareInputRules) {
    struct Case {
        const char* Guid;
        // The type of the literal counts as well as its number: add-new gives an int 0,
        // divide-empty a float 0.0f.
        NodeValue Expected;
    };
    // The saturating rows stop at the int limits, whereas a multiplication that overflows fails,
    // as the next test shows. 16777216 is 2^24, above which a float cannot hold odd integers:
    // 16777217 becomes 16777216.
    const std::vector<Case> cases{
        {"add-new", 0},
        {"subtract-new", 0},
        // The zero in the spare input counts as 1, the one in the first does not.
        {"multiply-new", 0},
        {"multiply-spare-zero", 5},
        {"multiply-first-zero", 0},
        {"multiply-single-zero", 1},
        {"multiply-float-spare-negative-zero", 2.5f},
        {"divide-spare-zero", 10.0f},
        {"divide-by-zero", INFINITE},
        {"divide-zero-by-zero", NOT_A_NUMBER},
        {"divide-int", 3.5f},
        {"subtract-chain", 5},
        {"add-int-saturates", std::numeric_limits<int32_t>::max()},
        {"subtract-int-saturates", std::numeric_limits<int32_t>::min()},
        // Ints are added as floats.
        {"add-int-float-precision", 16777216},
        {"add-float", 1.75f},
        {"add-empty", 0},
        {"subtract-empty", 0},
        {"multiply-empty", 1},
        {"divide-empty", 0.0f},
        {"change-sign-int", -5},
        {"change-sign-int-min", std::numeric_limits<int32_t>::min()},
        {"change-sign-int-precision", -16777216},
        {"change-sign-float-zero", -0.0f},
    };
    for (const auto& arithmetic : cases) {
        SCOPED_TRACE(arithmetic.Guid);
        // NaN differs from itself and -0.0f equals 0.0f, so a plain == would reject a right NaN
        // and let a lost sign through.
        ExpectSameValue(Pull(arithmetic.Guid), arithmetic.Expected);
    }
}

TEST_F(ArithmeticNodesTest, FailuresOfTheNodeItselfAreWrappedAtIt) {
    struct Case {
        const char* Guid;
        const char* Node;
        const char* Message;
        // The last two rows ask for output 1 of nodes that do give a value in the test above.
        int32_t Output = 0;
    };
    const std::vector<Case> cases{
        {"multiply-int-overflow", "Multiply", "10000000000 is outside the range of an int"},
        {"add-mode-string", "Add", "GE_AddNode computes with ints or floats, not with values of type 2"},
        {"divide-mode-bool", "Divide",
         "GE_DivideNode computes with ints or floats, not with values of type 3"},
        {"change-sign-mode-character", "Change Sign",
         "GE_ChangeSignNode computes with ints or floats, not with values of type 4"},
        {"add-more-entries-than-inputs", "Add", "GE_AddNode has no input of index 2"},
        {"add-new", "Add", "GE_AddNode doesn't have output of id 1", 1},
        {"change-sign-int", "Change Sign", "GE_ChangeSignNode doesn't have output of id 1", 1},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.Guid);
        EXPECT_EQ(FailureOf(failing.Guid, failing.Output),
                  AtNode0(failing.Node, failing.Guid, failing.Message));
    }
}

TEST_F(ArithmeticNodesTest, TheResultIsNeverConvertedToTheRequestedType) {
    EXPECT_EQ(FailureOf<float>("add-new"),
              AtNode0("Add", "add-new", "This output is of the type int, not float"));
    // 3.5 is refused as an int, not truncated to 3.
    EXPECT_EQ(FailureOf<int32_t>("divide-int"),
              AtNode0("Divide", "divide-int", "This output is of the type float, not int"));
}

TEST_F(ArithmeticNodesTest, AFailingSourceIsPassedOnAfterTheInputsBeforeIt) {
    const auto failure = NodeFailure([&] { Pull("add-source-fails"); });
    ASSERT_TRUE(failure);
    // The text names node 2, the source that failed, not the node that pulled it.
    EXPECT_EQ(failure->what(), WrappedMessage("Broken", 2, "add-source-fails", "no value here"));
}

TEST_F(ArithmeticNodesTest, EveryPullPullsEveryInputAgain) {
    // A pull draws twice: 3 + 4 = 7, then 1 + 2 = 3. If the node kept its inputs, the second pull
    // would give 7 again and leave two draws over.
    platform::ScriptedRandom draws{3, 4, 1, 2};
    platform::ScopedRandomSource source(draws);
    EXPECT_EQ(Pull<int32_t>("add-random-twice"), 7);
    EXPECT_EQ(Pull<int32_t>("add-random-twice"), 3);
    EXPECT_EQ(draws.Remaining(), 0u);
}

} // namespace
} // namespace quelvar::testing
