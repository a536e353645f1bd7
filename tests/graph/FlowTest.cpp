/*
 * Enters small canvases from the "flow" fixtures with ExecuteNode and checks where control goes.
 * The evidence is the run count of each TestCountNode: 1 where flow arrived, 0 where it did not.
 * Failing runs go through NodeFailure, and the whole wrapped text is compared, so the node name,
 * its index and the canvas name must be right too.
 */
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

namespace quelvar::testing {
namespace {

class FlowTest : public GraphTest {
protected:
    FlowTest() { LoadFixtures("flow"); }
};

TEST_F(FlowTest, OnlyPortsTypedExactlyFlowCountAsFlowOutputs) {
    auto& exact = Canvas<TestEvent>("graph-flow-exact");
    exact.ExecuteNode("EE_OnActionNode");
    EXPECT_EQ(NodeAt<TestCountNode>(exact, 1).Runs(), 1);
}

TEST_F(FlowTest, EntryWithAnOpenFlowOutputFailsBeforeAnythingRuns) {
    auto& open = Canvas<TestEvent>("graph-flow-open-output");
    const auto failure = NodeFailure([&] { open.ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("On Action", 0, "Open Output",
                                              "The 1 output is not connected in EE_OnActionNode"));
    // A count of 1 here would mean the outputs were checked only after flow had moved on.
    EXPECT_EQ(NodeAt<TestCountNode>(open, 1).Runs(), 0);
}

TEST_F(FlowTest, FlowContinuesToTheInputConnectedFirstOnly) {
    auto& earliest = Canvas<TestEvent>("graph-flow-earliest");
    earliest.ExecuteNode("EE_OnActionNode");
    EXPECT_EQ(NodeAt<TestCountNode>(earliest, 2).Runs(), 1);
    // Node 1 stands before node 2 on the canvas, so this tells connection order from node order.
    EXPECT_EQ(NodeAt<TestCountNode>(earliest, 1).Runs(), 0);
}

TEST_F(FlowTest, CanvasIsEnteredAtTheFirstNodeWithTheIdentifier) {
    auto& entries = Canvas<TestEvent>("graph-flow-first-entry");
    entries.ExecuteNode("EE_OnActionNode");
    EXPECT_EQ(NodeAt<TestCountNode>(entries, 3).Runs(), 1);
    EXPECT_EQ(NodeAt<TestCountNode>(entries, 4).Runs(), 0);
    // Node 0 comes first in the list yet stays at 0: the entry is picked by identifier, not by
    // position.
    EXPECT_EQ(NodeAt<TestCountNode>(entries, 0).Runs(), 0);
}

TEST_F(FlowTest, MissingEntryNodeIsReportedUnwrapped) {
    try {
        Canvas<TestEvent>("graph-flow-exact").ExecuteNode("EE_OnReportNode");
        ADD_FAILURE() << "entered a canvas without that entry";
    } catch (const NodeNotFoundException& missing) {
        EXPECT_STREQ(missing.what(), "Node of id: EE_OnReportNode, was not found on canvas: Exact Flow.");
    }
}

TEST_F(FlowTest, ContinuingAcrossAnOutputWithNoInputFailsAtTheNodeAfterItsWork) {
    auto& dangling = Canvas<TestEvent>("graph-flow-dangling");
    const auto failure = NodeFailure([&] { dangling.ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(),
              WrappedMessage("Dangling", 1, "Dangling", "The 0 output is not connected in TEST_CountNode"));
    // The count is 1 because the node does its work before it looks across output 0.
    EXPECT_EQ(NodeAt<TestCountNode>(dangling, 1).Runs(), 1);
}

} // namespace
} // namespace quelvar::testing
