/*
 * Checks what a caller gets when a node fails in the middle of a run: one
 * QuelvarNodeExecutionException that names the innermost node, its position and its canvas, and
 * holds the original error inside. The canvas tests catch it through NodeFailure and compare the
 * whole text with WrappedMessage, while two helpers open the inner exception to see that wrapping
 * happened just once. The last test needs no canvas and pins the texts and fields of the graph's
 * own exception types.
 */
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

#include <gmock/gmock.h>

namespace quelvar::testing {
namespace {

// What a wrapped failure was made from: the error the innermost node raised.
std::string InnerMessage(const QuelvarNodeExecutionException& failure) {
    return platform::MessageOf(failure.InnerException());
}

// An exception_ptr shows its type only when rethrown and caught. True means that an already
// wrapped failure was wrapped again. The failure must hold an inner exception, as rethrowing a
// null pointer is undefined.
bool InnerIsWrapped(const QuelvarNodeExecutionException& failure) {
    try {
        std::rethrow_exception(failure.InnerException());
    } catch (const QuelvarNodeExecutionException&) {
        return true;
    } catch (...) {
        return false;
    }
}

class NodeFailureTest : public GraphTest {
protected:
    NodeFailureTest() { LoadFixtures("failures"); }
};

TEST_F(NodeFailureTest, FlowFailureIsWrappedOnceByTheInnermostNode) {
    auto& chain = Canvas<TestEvent>("graph-failure-flow-chain");
    const auto failure = NodeFailure([&] { chain.ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    // "Third" stands third in the list whatever index it stored.
    EXPECT_EQ(failure->what(), WrappedMessage("Third", 2, "Failing Chain", "Hull breach"));
    EXPECT_EQ(InnerMessage(*failure), "Hull breach");
    EXPECT_FALSE(InnerIsWrapped(*failure));
    // The failing node stands at 2 in the list, yet the counter at 3 has run: flow follows the
    // links and not the list order. Counts of 1 also show that the failure made neither node run
    // again.
    EXPECT_EQ(NodeAt<TestCountNode>(chain, 1).Runs(), 1);
    EXPECT_EQ(NodeAt<TestCountNode>(chain, 3).Runs(), 1);
}

TEST_F(NodeFailureTest, PullFailureThreeNodesDeepNamesTheDeepestNode) {
    auto& pull = Canvas<TestEvent>("graph-failure-pull-chain");
    const auto failure = NodeFailure([&] { pull.ExecuteNode("EE_OnActionNode"); });
    ASSERT_TRUE(failure);
    // An engine failure's causes stand in for its stack trace.
    EXPECT_EQ(failure->what(),
              WrappedMessage("Deep", 4, "Failing Pull", "Sensor lost", "  caused by: Antenna snapped\n"));
    // The nodes that pulled from "Deep" must let its wrapped failure through as it is.
    EXPECT_FALSE(InnerIsWrapped(*failure));
}

TEST_F(NodeFailureTest, WrongKindsOfValueOrStepFailAtTheNodeThatCannotAnswer) {
    struct Case {
        const char* Guid;
        const char* Node;
        int Index;
        const char* Canvas;
        const char* Message;
    };
    // The node blamed is the one that was asked, not the one asking: in the first case the text
    // names "Crew Count" at 2, the source of the int, and not the reader that wanted a float.
    const Case cases[] = {
        // The reader asks for a float; the port says Float, the value is an int.
        {"graph-failure-mismatch", "Crew Count", 2, "Mismatch", "This output is of the type int, not float"},
        {"graph-failure-no-value", "Flow Only", 2, "No Value",
         "GetValue<T> function was not implemented in node TEST_CountNode but it was invoked."},
        {"graph-failure-no-flow", "Value Only", 1, "No Flow",
         "Execute function was not implemented in node TEST_ValueNode but it was invoked."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Guid);
        const auto failure =
            NodeFailure([&] { Canvas<TestEvent>(entry.Guid).ExecuteNode("EE_OnActionNode"); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->what(), WrappedMessage(entry.Node, entry.Index, entry.Canvas, entry.Message));
    }
}

TEST_F(NodeFailureTest, NodeRunOutsideItsCanvasIsNumberedByItsStoredIndex) {
    auto& chain = Canvas<TestEvent>("graph-failure-flow-chain");
    auto& other = Canvas<TestEvent>("graph-failure-pull-chain");
    auto& third = NodeAt<TestThrowNode>(chain, 2);
    const auto failure = NodeFailure([&] { third.ExecuteWithErrorHandling(other); });
    ASSERT_TRUE(failure);
    // The other canvas doesn't hold this node, so there is no list position to report and the
    // stored index 9 is used, where a run in its own canvas gives 2. The canvas named is the one
    // passed in.
    EXPECT_EQ(failure->what(), WrappedMessage("Third", 9, "Failing Pull", "Hull breach"));
    // The parent canvas is set although the run failed, and the failure doesn't put the former one
    // back.
    EXPECT_EQ(third.ParentCanvas(), &other);
}

TEST(GraphExceptionsTest, MessagesReadAsTheGameWritesThem) {
    // Strings keep a copy of the built text, since the exceptions are temporaries that are gone
    // once the list is made. The comparison is exact, so spacing and punctuation count.
    const std::pair<std::string, std::string> cases[] = {
        {NodeNotFoundException("EE_OnReportNode", "Day 3").what(),
         "Node of id: EE_OnReportNode, was not found on canvas: Day 3."},
        {NodeOutputNotFoundException(2, "GE_IfNode").what(), "The 2 output is not connected in GE_IfNode"},
        {NotConnectedOutputException("GE_IfNode", 1).what(),
         "Node Output \"1\"was not connected in GE_IfNode node."},
        {NotExistingOutputException("QE_AndNode", 4).what(), "QE_AndNode doesn't have output of id 4"},
        {WrongDecisionConnectionExcpetion("EE_GetYesNoResultNode").what(),
         "Node \"EE_GetYesNoResultNode\" has wrong input connection with output connection or there are "
         "inconsistent data."},
        {WrongDecisionTypeException("PlayerYesNoDecision", "PlayerItemDecision").what(),
         "Wrong decision type!. Expected decision type was: PlayerYesNoDecision, found: PlayerItemDecision."},
        {QuelvarEventParameterNotFoundException("Storm", "StatusCharacter").what(),
         "There is no parameter named StatusCharacter in QuelvarEvent Storm"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }

    // The ids can be read as fields too, so a caller needn't parse the text to learn which output
    // was open.
    const NodeOutputNotFoundException open(3, "EE_OnActionNode");
    EXPECT_EQ(open.OutputId(), 3);
    EXPECT_EQ(open.NodeId(), "EE_OnActionNode");
}

} // namespace
} // namespace quelvar::testing
