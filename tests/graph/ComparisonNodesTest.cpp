/*
 * Checks four kinds of comparison node side by side, on authored values, on a variable changed
 * between pulls and on connected inputs. The canvases hold the nodes in groups of four in a fixed
 * order of kinds, so one pull of a group yields one row of results. Failures are compared as whole
 * texts, including the node they are wrapped at.
 */
#include "graph/support/EventGraphTest.h"
#include "graph/variables/GlobalVariables.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace quelvar::testing {
namespace {

// Greater, Greater or Equal, Smaller, Smaller Or Equal: the fixture's order of kinds.
using Results = std::array<bool, 4>;

class ComparisonNodesTest : public EventGraphTest {
protected:
    ComparisonNodesTest() : EventGraphTest({"logic"}) {}

    // Output 0 of the four comparison nodes starting at node k, in kind order.
    Results PullFour(std::string_view guid, size_t first) {
        auto& canvas = Canvas(guid);
        Results results{};
        for (size_t i = 0; i < results.size(); ++i) {
            results[i] = NodeAt<QuelvarNode>(canvas, first + i).GetValueWithErrorHandling<bool>(0, canvas);
        }
        return results;
    }
    std::string FailureOf(std::string_view guid, size_t node) {
        auto& canvas = Canvas(guid);
        const auto failure = NodeFailure(
            [&] { NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<bool>(0, canvas); });
        return failure ? failure->what() : "";
    }
};

TEST_F(ComparisonNodesTest, ComparesTheAuthoredValuesOfItsMode) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    struct Case {
        const char* What;
        Results Expected;
    };
    // Equal operands satisfy just the two "or equal" kinds. Minimum against maximum would go wrong
    // if the sign of a wrapped int difference decided, as that difference wraps to 1. In the row
    // with int fields 9 against 0, reading those fields would turn the result around.
    const std::vector<Case> cases{
        {"int 3 against 3", {false, true, false, true}},
        {"int 2 against 3", {false, false, true, true}},
        {"int 4 against -3", {true, true, false, false}},
        {"int minimum against maximum", {false, false, true, true}},
        {"float 0.5 against 0.5", {false, true, false, true}},
        {"float 1.25 against 1.5, int fields 9 against 0", {false, false, true, true}},
        {"float -0 against 0", {false, true, false, true}},
        {"string mode", {false, false, false, false}},
        {"bool mode", {false, false, false, false}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Row i reads nodes 4i to 4i + 3, so the rows must keep the order of the canvas: row 2
        // starts at node 8.
        EXPECT_EQ(PullFour("compare-authored", 4 * i), cases[i].Expected) << cases[i].What;
    }
}

TEST_F(ComparisonNodesTest, ANotANumberOperandFailsEveryComparison) {
    auto& variable = Asset<GlobalFloatVariable>("logic-float");
    variable.Value = 0;
    EXPECT_EQ(PullFour("compare-variable", 0), (Results{false, true, false, true})) << "0 against 0";
    variable.Value = 1;
    EXPECT_EQ(PullFour("compare-variable", 4), (Results{false, false, true, true})) << "0 against 1";

    // NaN makes all four comparisons false, so Smaller cannot be computed as the opposite of
    // Greater or Equal. Both operand sides are tried.
    variable.Value = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(PullFour("compare-variable", 0), (Results{})) << "NaN against 0";
    EXPECT_EQ(PullFour("compare-variable", 4), (Results{})) << "0 against NaN";
}

TEST_F(ComparisonNodesTest, ReadsBothInputsInItsModeOnly) {
    auto& canvas = Canvas("compare-read");
    auto& greater = NodeAt<QuelvarNode>(canvas, 0);
    // A connected to 7, B authored 5.
    EXPECT_TRUE(greater.GetValueWithErrorHandling<bool>(0, canvas));
    // Inputs leading to a failing node are not read outside INT and FLOAT.
    EXPECT_FALSE(NodeAt<QuelvarNode>(canvas, 1).GetValueWithErrorHandling<bool>(0, canvas));
    // Ints and floats never mix: the source fails its pull.
    EXPECT_EQ(FailureOf("compare-read", 2),
              WrappedMessage("Half", 6, canvas.Name(), "This output is of the type float, not int"));
    // The failure is wrapped at the source, node 4, not at comparison node 3, and the int is not
    // widened to a float.
    EXPECT_EQ(FailureOf("compare-read", 3),
              WrappedMessage("Seven", 4, canvas.Name(), "This output is of the type int, not float"));
}

} // namespace
} // namespace quelvar::testing
