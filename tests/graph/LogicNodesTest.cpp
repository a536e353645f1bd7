/*
 * Pulls the bool outputs of the logic and comparison nodes, and runs condition events whose result
 * a node sets. Tables pair a node position with the expected value, and the canvases hold the
 * wiring and the authored values. The pull counts of TestValueNode show which operands were read
 * at all, which the result alone cannot tell. Failures are compared as complete wrapped messages.
 */
#include "graph/events/SingleGraphEvents.h"
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

class LogicNodesTest : public EventGraphTest {
protected:
    LogicNodesTest() : EventGraphTest({"logic"}) {}

    // Output 0 of node k, pulled as a reading node pulls it.
    bool Pull(std::string_view guid, size_t node) {
        auto& canvas = Canvas(guid);
        return NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<bool>(0, canvas);
    }
    // The count adds up over the whole test, so a second pull of the same And raises it again.
    int32_t Pulls(std::string_view guid, size_t node) {
        return NodeAt<TestValueNode>(Canvas(guid), node).Pulls();
    }
    std::string FailureOf(const std::function<void()>& run) {
        const auto failure = NodeFailure(run);
        return failure ? failure->what() : "";
    }
};

TEST_F(LogicNodesTest, AndAndOrLeaveTheOpenSlotUnread) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    // The one doubtful link: the int read as a bool, which the failure test below runs.
    EXPECT_THAT(_database.Warnings(),
                ::testing::ElementsAre(::testing::HasSubstr(
                    "'logic-failures' field 'nodes[2].outputs[0].connections[0]': this Int output feeds")));
    struct Case {
        size_t Node;
        bool Result;
        const char* What;
    };
    // In the first four cases the open slot holds the value that would flip the result: for node
    // 0, true and true with a false slot would give false if the slot were read. With no inputs,
    // And gives true and Or gives false, the values that leave a further operand to decide.
    const std::vector<Case> cases{
        {0, true, "and: true, true, open slot false"},
        {1, false, "or: false, false, open slot true"},
        {2, true, "and: only the open slot, false"},
        {3, false, "or: only the open slot, true"},
        {4, true, "new and: A true, B false"},
        {5, false, "new or: A false, B true"},
        {6, true, "and without inputs"},
        {7, false, "or without inputs"},
        {8, true, "and: three true, open slot false"},
        {9, true, "or: false, true, open slot false"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pull("logic-authored", c.Node), c.Result) << c.What;
    }
}

TEST_F(LogicNodesTest, AndAndOrPullConnectedOperandsUntilTheDecidingOne) {
    // Input 0 of the And is connected to true while its authored value is false;
    // the operands after the deciding one, and the open slot, lead to a node that fails.
    EXPECT_FALSE(Pull("logic-short-circuit", 0));
    EXPECT_TRUE(Pull("logic-short-circuit", 1));
    // Each operand up to the deciding one is read exactly once. Reading one operand more would run
    // into the failing node and throw instead of returning a bool.
    EXPECT_EQ(Pulls("logic-short-circuit", 2), 1);
    EXPECT_EQ(Pulls("logic-short-circuit", 3), 1);
    EXPECT_EQ(Pulls("logic-short-circuit", 5), 1);

    // Nothing is kept between pulls.
    EXPECT_FALSE(Pull("logic-short-circuit", 0));
    // The count goes from 1 to 2, so the operand was asked again and the earlier answer was not
    // reused.
    EXPECT_EQ(Pulls("logic-short-circuit", 2), 2);
}

TEST_F(LogicNodesTest, AndAndOrFailOnAMissingAuthoredValueOrAnOperandOfAnotherType) {
    const auto& canvas = Canvas("logic-failures");
    // An unconnected input takes the authored value at its own index. One stored value covers
    // index 0 only, so input 1 is an error rather than a silent false.
    EXPECT_EQ(FailureOf([&] { Pull("logic-failures", 0); }),
              WrappedMessage("And", 0, canvas.Name(),
                             "QE_AndNode has no authored value for its input 1: _values holds 1"));
    // The pull starts at node 1, but the message names node 2, the operand whose int could not be
    // read as a bool.
    EXPECT_EQ(FailureOf([&] { Pull("logic-failures", 1); }),
              WrappedMessage("Three", 2, canvas.Name(), "This output is of the type int, not bool"));
}

TEST_F(LogicNodesTest, NegateAndIsNullServeTheirTest) {
    struct Case {
        size_t Node;
        bool Result;
        const char* What;
    };
    // A connection wins over the authored value: node 2 negates the connected false to true, where
    // the authored true would give false. Null means that there is no value, so an int 0 and a
    // false are not null.
    const std::vector<Case> cases{
        {0, true, "negate, unconnected, authored false"},
        {1, false, "negate, unconnected, authored true"},
        {2, true, "negate, connected to false, authored true"},
        {3, true, "is null, unconnected"},
        {4, true, "is null of a node that hands out nothing"},
        {5, false, "is null of int 0"},
        {6, false, "is null of bool false"},
        {7, false, "is null of a crew member"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pull("logic-single", c.Node), c.Result) << c.What;
    }
}

TEST_F(LogicNodesTest, EveryValueNodeServesOneBoolOutput) {
    struct Case {
        const char* Canvas;
        size_t Node;
        const char* Id;
    };
    const std::vector<Case> cases{
        {"logic-authored", 0, "QE_AndNode"},   {"logic-authored", 1, "QE_OrNode"},
        {"logic-single", 0, "QE_NegateNode"},  {"logic-single", 3, "QE_IsNullNode"},
        {"compare-read", 0, "QE_GreaterNode"}, {"compare-authored", 1, "QE_GreaterOrEqualNode"},
        {"compare-read", 1, "QE_SmallerNode"}, {"compare-authored", 3, "QE_SmallerOrEqualNode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        auto& canvas = Canvas(c.Canvas);
        auto& node = NodeAt<QuelvarNode>(canvas, c.Node);
        const auto index = static_cast<int>(c.Node);
        // Asks for the right type at a wrong index, and the next check does the reverse, so each
        // error has a single cause.
        EXPECT_EQ(FailureOf([&] { node.GetValueWithErrorHandling<bool>(1, canvas); }),
                  WrappedMessage(node.Name(), index, canvas.Name(),
                                 std::string(c.Id) + " doesn't have output of id 1"));
        EXPECT_EQ(
            FailureOf([&] { node.GetValueWithErrorHandling<int32_t>(0, canvas); }),
            WrappedMessage(node.Name(), index, canvas.Name(), "This output is of the type bool, not int"));
    }
}

TEST_F(LogicNodesTest, SetConditionResultSetsTheResultOfTheConditionBeingRun) {
    struct Case {
        const char* Canvas;
        bool Before;
        bool After;
    };
    // Before is the opposite of After in each row; otherwise a node that set nothing would pass.
    const std::vector<Case> cases{
        {"logic-condition-authored-false", true, false},
        {"logic-condition-authored-true", false, true},
        // Input 1 wired to 4 < 3 wins over the authored true.
        {"logic-condition-wired", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Canvas);
        auto& condition = Canvas<ConditionEvent>(c.Canvas);
        // The starting result must be set before Run, because the node is expected to overwrite it
        // during the run.
        condition.SetResult(c.Before);
        condition.Run();
        EXPECT_EQ(condition.Result(), c.After);
    }
}

TEST_F(LogicNodesTest, SetConditionResultFailsOutsideAConditionEvent) {
    auto& canvas = Canvas("logic-condition-elsewhere");
    // The canvas is a plain NodeCanvas, not a ConditionEvent, so it is entered through the count
    // node. The error is wrapped for node 0, the one that needs the event.
    EXPECT_EQ(FailureOf([&] { canvas.ExecuteNode("TEST_CountNode"); }),
              WrappedMessage("Set Condition Result", 0, canvas.Name(),
                             "Unable to cast object of type 'NodeCanvas' to type 'ConditionEvent'."));
}

} // namespace
} // namespace quelvar::testing
