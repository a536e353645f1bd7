/*
 * Drives canvases that lead back into themselves, by flow, by value pull and by function call, and
 * checks that the run ends in a node failure with the limit message instead of overflowing the
 * stack. The fixture loads the canvases and installs an event manager with a running event. The
 * tests then start a run at the entry node, catch the failure through NodeFailure and read the
 * counters and probes left on the nodes. Counters keep adding up over the runs within one test.
 */
#include "graph/functions/NodeFunction.h"
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quelvar::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The limit is reached at full depth, so these also show that the stack
// holds MAX_NESTING_DEPTH nested nodes (run them under AddressSanitizer).
class NestingLimitTest : public GraphTest {
protected:
    NestingLimitTest() {
        LoadFixtures("nesting");
        EventManagerService::Install(_eventManager, _eventManager.LifetimeToken());
        // The probe tests compare against this pointer. They run other canvases, so a match can't
        // come from the canvas being executed.
        _eventManager.Running = &Canvas<TestEvent>("graph-nest-flow-loop");
    }

    const std::string LIMIT_MESSAGE = fmt::format(
        "Graph calls nest deeper than {} nodes: the run is stopped there", QuelvarNode::MAX_NESTING_DEPTH);
};

TEST_F(NestingLimitTest, FlowThatLoopsBackFailsAtTheLimitWithTheOrdinaryNodeError) {
    auto& loop = Canvas<TestEvent>("graph-nest-flow-loop");
    const auto failure = NodeFailure([&] { loop.ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    const int ran = NodeAt<TestCountNode>(loop, 1).Runs() + NodeAt<TestCountNode>(loop, 2).Runs();
    // The entry node takes a level too: with a limit of 10 the two counters would share 9 runs.
    EXPECT_EQ(ran + 1, QuelvarNode::MAX_NESTING_DEPTH);
    // The node refused is the next one round the loop: "Ping" after "Pong" when the count is odd.
    EXPECT_EQ(failure->what(),
              WrappedMessage(ran % 2 ? "Pong" : "Ping", ran % 2 ? 2 : 1, "Flow Loop", LIMIT_MESSAGE));
}

TEST_F(NestingLimitTest, ValueThatPullsItselfFailsAtTheLimit) {
    const auto failure =
        NodeFailure([&] { Canvas<TestEvent>("graph-nest-pull-loop").ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("Echo", 2, "Pull Loop", LIMIT_MESSAGE));
}

TEST_F(NestingLimitTest, FunctionThatCallsItselfFailsAtTheLimitAndSeesTheRunningEventFromTheSecondCall) {
    const auto failure =
        NodeFailure([&] { Canvas<TestEvent>("graph-nest-self-call").ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->what(), HasSubstr(LIMIT_MESSAGE));
    auto& probe = NodeAt<TestProbeNode>(Canvas<NodeFunction>("graph-nest-recursive"), 1);
    // With a single run the probe would have seen just the call from the event canvas, and the
    // next check would say nothing about nested calls.
    EXPECT_GT(probe.Runs(), 1);
    EXPECT_EQ(probe.SeenEvent(), _eventManager.Running);
}

TEST_F(NestingLimitTest, WalkToTheCallingCanvasEndsWhenTwoFunctionsCallEachOther) {
    const auto failure =
        NodeFailure([&] { Canvas<TestEvent>("graph-nest-mutual").ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    // The prefix shows an ordinary node error; which of the two functions reaches the limit is
    // left open.
    EXPECT_THAT(failure->what(), StartsWith("Node \""));
    EXPECT_THAT(failure->what(), HasSubstr(LIMIT_MESSAGE));
    auto& probe = NodeAt<TestProbeNode>(Canvas<NodeFunction>("graph-nest-a"), 1);
    EXPECT_GT(probe.Runs(), 1);
    EXPECT_EQ(probe.SeenEvent(), _eventManager.Running);
}

TEST_F(NestingLimitTest, DepthIsGivenBackAfterAFailedRun) {
    auto& loop = Canvas<TestEvent>("graph-nest-flow-loop");
    ASSERT_TRUE(NodeFailure([&] { loop.ExecuteNode("EE_OnActionNode"); }));
    const int before = NodeAt<TestCountNode>(loop, 1).Runs() + NodeAt<TestCountNode>(loop, 2).Runs();
    ASSERT_TRUE(NodeFailure([&] { loop.ExecuteNode("EE_OnActionNode"); }));
    const int after = NodeAt<TestCountNode>(loop, 1).Runs() + NodeAt<TestCountNode>(loop, 2).Runs();
    // If the failed run had kept levels taken, the second run would stop sooner and add fewer
    // counts than the first.
    EXPECT_EQ(after - before, before);
}

} // namespace
} // namespace quelvar::testing
