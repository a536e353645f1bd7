/*
 * Checks the values that constant nodes and the conversions between float and int hand out, and
 * the exact messages with which they refuse a read. Constants are read by node index from one
 * canvas, values-constants, while conversions are pulled by a guid that hints at the input. The
 * fixture holds no state of its own; the database and the pulling helpers come from its base
 * class.
 */
#include "graph/support/ValueNodeTest.h"

#include <limits>
#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

class ConstantNodesTest : public ValueNodeTest {
protected:
    template <NodeReadable T> T Constant(size_t node) {
        auto& canvas = Canvas("values-constants");
        return NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<T>(0, canvas);
    }
};

TEST_F(ConstantNodesTest, ConstantsHandOutTheirAuthoredValueOrTheirConstructionValue) {
    // Authoring-only fields of every fixture node are known too.
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    ASSERT_TRUE(_database.Warnings().empty()) << _database.Warnings().front();
    // Nodes 0 to 3 and 4 to 7 each run through bool, int, float and string, so each type is read
    // with two different values.
    EXPECT_TRUE(Constant<bool>(0));
    EXPECT_EQ(Constant<int32_t>(1), 0);
    EXPECT_EQ(Constant<float>(2), 0.0f);
    EXPECT_EQ(Constant<std::string>(3), "");
    EXPECT_FALSE(Constant<bool>(4));
    EXPECT_EQ(Constant<int32_t>(5), 7);
    EXPECT_EQ(Constant<float>(6), 2.5f);
    EXPECT_EQ(Constant<std::string>(7), "dusk");
}

TEST_F(ConstantNodesTest, AConstantIsNeverConvertedAndHasOnlyOutput0) {
    auto& canvas = Canvas("values-constants");
    auto& intNode = NodeAt<QuelvarNode>(canvas, 5);
    // Output 0 is valid here, so only the type can be refused. The second read below turns this
    // round: right type, wrong index.
    const auto wrongType = NodeFailure([&] { intNode.GetValueWithErrorHandling<float>(0, canvas); });
    ASSERT_TRUE(wrongType);
    EXPECT_EQ(wrongType->what(),
              WrappedMessage("Int Node", 5, "values-constants", "This output is of the type int, not float"));
    const auto badIndex = NodeFailure([&] { intNode.GetValueWithErrorHandling<int32_t>(1, canvas); });
    ASSERT_TRUE(badIndex);
    EXPECT_EQ(badIndex->what(), WrappedMessage("Int Node", 5, "values-constants",
                                               "The 1 output is not connected in EE_intNode"));
}

TEST_F(ConstantNodesTest, FloatToIntRoundsHalvesToEven) {
    struct Case {
        const char* Guid;
        int32_t Expected;
    };
    // 2.5 lies midway between 2 and 3 and goes to the even 2, 3.5 goes to 4. Rounding halves away
    // from zero would give 3 for the first.
    const std::vector<Case> cases{
        {"f2i-2.5", 2},
        {"f2i-3.5", 4},
        {"f2i--2.5", -2},
        {"f2i--1.5", -2},
        {"f2i--0.5", 0},
        {"f2i-1.4999", 1},
        {"f2i-int-min", std::numeric_limits<int32_t>::min()},
        {"f2i-unconnected", 0},
    };
    for (const auto& conversion : cases) {
        SCOPED_TRACE(conversion.Guid);
        ExpectSameValue(Pull(conversion.Guid), conversion.Expected);
    }
}

TEST_F(ConstantNodesTest, FloatToIntFailsWhereNoIntIsNear) {
    EXPECT_EQ(FailureOf("f2i-2^31"),
              AtNode0("Float To Int", "f2i-2^31", "2147483648 is outside the range of an int"));
    EXPECT_EQ(FailureOf("f2i-nan"), AtNode0("Float To Int", "f2i-nan", "Not-a-number has no nearest int"));
    EXPECT_EQ(FailureOf("f2i-unconnected", 1),
              AtNode0("Float To Int", "f2i-unconnected", "EE_FloatToIntNode doesn't have output of id 1"));
}

TEST_F(ConstantNodesTest, IntToFloatGivesTheNearestFloat) {
    // 16777217 needs 25 significant bits and a float holds 24. It lies midway between 16777216 and
    // 16777218, and the tie goes to the lower one.
    ExpectSameValue(Pull("i2f-2^24+1"), 16777216.0f);
    ExpectSameValue(Pull("i2f-unconnected"), 0.0f);
    EXPECT_EQ(FailureOf("i2f-unconnected", 1),
              AtNode0("Int To Float", "i2f-unconnected", "GE_IntToFloatNode doesn't have output of id 1"));
}

} // namespace
} // namespace quelvar::testing
