/*
 * Runs canvases that call function canvases and checks what crosses the call: arguments going in,
 * results coming out, the event the inner nodes see, and the text of failures. A test starts a
 * canvas by guid at its entry node, then inspects what the reader, probe and count nodes recorded
 * on the way. The function canvases are shared by their callers within a test, so input values and
 * run counts carry over from one Run to the next.
 */
#include "graph/functions/FunctionCallNodes.h"
#include "graph/functions/NodeFunction.h"
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

namespace quelvar::testing {
namespace {

class SubGraphTest : public GraphTest {
protected:
    SubGraphTest() { LoadFixtures("functions"); }

    NodeFunction& Pass() { return Canvas<NodeFunction>("graph-fn-pass"); }
    TestProbeNode& Inside() { return NodeAt<TestProbeNode>(Pass(), 1); }
    // The reader records its value while the canvas runs, so Run has to come first. The index is
    // the node's place in the fixture, and reordering nodes there breaks these numbers.
    int32_t ReadResult(std::string_view guid, size_t reader) {
        return NodeAt<TestReadNode>(Canvas(guid), reader).Result().As<int32_t>();
    }
    void Run(std::string_view guid) { Canvas<TestEvent>(guid).ExecuteNode("EE_OnActionNode"); }
    // Called only by the tests that need a running event. Installing it for the whole fixture
    // would defeat the test that expects the manager to be absent.
    void InstallEventManager() { EventManagerService::Install(_eventManager, _eventManager.LifetimeToken()); }
};

// 12 goes in as Amount and reaches the reader at node 2 as the result. The probe shows that event
// and canvas are separate things inside a function: its event is the caller, its parent canvas is
// the function.
TEST_F(SubGraphTest, CallPassesArgumentsAndHandsOutResultsAndTheInsideSeesTheCallingEvent) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    Run("graph-fn-caller");
    EXPECT_EQ(ReadResult("graph-fn-caller", 2), 12);
    EXPECT_EQ(Pass().GetInputValue("Amount").As<int32_t>(), 12);
    EXPECT_EQ(Inside().SeenEvent(), &Canvas<TestEvent>("graph-fn-caller"));
    EXPECT_EQ(Inside().ParentCanvas(), &Pass());
}

// The event is handed down unchanged through both calls, so the innermost probe reports the canvas
// that was run and not the function in between.
TEST_F(SubGraphTest, NodeTwoFunctionsDeepWorksForTheEventThatCalledTheOuterOne) {
    Run("graph-fn-nested");
    EXPECT_EQ(ReadResult("graph-fn-nested", 2), 9);
    EXPECT_EQ(Inside().SeenEvent(), &Canvas<TestEvent>("graph-fn-nested"));
}

// The function holds one value per output name, so a reader looking there would find whatever the
// last call left. Getting both 12 and 5 needs each call node to serve its own results.
TEST_F(SubGraphTest, TwoCallersOfOneFunctionKeepTheirOwnResults) {
    Run("graph-fn-two-calls");
    EXPECT_EQ(ReadResult("graph-fn-two-calls", 3), 12);
    EXPECT_EQ(ReadResult("graph-fn-two-calls", 4), 5);
}

TEST_F(SubGraphTest, UnconnectedArgumentPassesNoneOverTheLastCallsValue) {
    Run("graph-fn-caller");
    // The first run left 12 in Amount. This call has no argument to pass and must overwrite that
    // 12 with none, which the reader then receives as 0.
    Run("graph-fn-unconnected");
    EXPECT_TRUE(Pass().GetInputValue("Amount").IsNull());
    EXPECT_EQ(ReadResult("graph-fn-unconnected", 2), 0);
}

TEST_F(SubGraphTest, FunctionRunWithoutACallerWorksForTheRunningEvent) {
    InstallEventManager();
    _eventManager.Running = &Canvas<TestEvent>("graph-fn-running-event");
    // A null caller makes the inner node fall back on the event manager's running event.
    Pass().Execute(nullptr);
    EXPECT_EQ(Inside().SeenEvent(), _eventManager.Running);
}

// No event manager is installed here, so the fallback has nothing to ask. The failure is pinned to
// the inner probe and gives the canvas name, Pass Function, which differs from the function's own
// name, Pass Supplies.
TEST_F(SubGraphTest, FunctionRunWithoutACallerOrAnEventManagerFailsNamingWhatIsMissing) {
    const auto failure = NodeFailure([&] { Pass().Execute(nullptr); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(
        failure->what(),
        WrappedMessage("Inside", 1, "Pass Function",
                       "There is no survival event manager in the scene, so EventManager.RuntimeEvent is not "
                       "available"));
}

// A goal canvas is not an event. A function called from it still runs and its probe sees null,
// without asking for the missing event manager as a null caller does. The same kind of node placed
// directly on a goal fails instead.
TEST_F(SubGraphTest, FunctionCalledFromAGoalSeesNoEventAndAnEventNodeOnAGoalIsAnInvalidCast) {
    Canvas("graph-fn-from-goal").ExecuteNode("GE_StartNode");
    EXPECT_EQ(Inside().Runs(), 1);
    EXPECT_EQ(Inside().SeenEvent(), nullptr);

    const auto failure = NodeFailure([&] { Canvas("graph-fn-probe-in-goal").ExecuteNode("GE_StartNode"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(),
              WrappedMessage("Probe", 1, "Goal Probe",
                             "Unable to cast object of type 'NodeCanvas' to type 'QuelvarEvent'."));
}

TEST_F(SubGraphTest, FailuresInsideAndAroundCallsAreWrappedWhereTheyHappen) {
    struct Case {
        const char* Guid;
        const char* Node;
        int Index;
        const char* Canvas;
        const char* Message;
    };
    // A function without a start node has no inner node to blame, so the first row is reported at
    // the call node on the calling canvas.
    const Case cases[] = {
        {"graph-fn-call-empty", "Call Empty", 1, "Call Empty",
         "Node of id: GE_StartNode, was not found on canvas: Empty Function."},
        {"graph-fn-input-outside", "Stray Input", 2, "Outside",
         "Variable nodeFunction is null. Is this node somehow not added to Node Function type of canvas?"},
        // Named inside the function's own canvas; the message uses the function's name.
        {"graph-fn-call-missing-input", "Get Missing", 3, "Missing Input Function",
         "Function input Missing was not found in function Lookup"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Guid);
        const auto failure = NodeFailure([&] { Run(entry.Guid); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->what(), WrappedMessage(entry.Node, entry.Index, entry.Canvas, entry.Message));
    }
}

// The loader refuses a flow output wired into a value input, so only code can ask.
TEST_F(SubGraphTest, PullingTheFlowOutputOfACallFailsAtTheCall) {
    auto& canvas = Canvas<TestEvent>("graph-fn-output-zero");
    auto& call = NodeAt<ExecuteFunctionNode>(canvas, 1);
    const auto failure = NodeFailure([&] { call.GetValueWithErrorHandling<NodeValue>(0, canvas); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("Call Pass", 1, "Output Zero",
                                              "EE_ExecuteFunctionNode doesn't have output of id 0"));
}

TEST_F(SubGraphTest, FunctionOnlyCallRunsTheWiredFunctionOverTheAuthoredOneAndContinues) {
    Run("graph-fn-only");
    EXPECT_EQ(Inside().Runs(), 1);
    EXPECT_EQ(NodeAt<TestCountNode>(Canvas("graph-fn-only"), 2).Runs(), 1);

    Run("graph-fn-only-wired");
    EXPECT_EQ(NodeAt<TestProbeNode>(Canvas<NodeFunction>("graph-fn-other"), 1).Runs(), 1);
    // Still 1 from the first run, so the wired call did not run this function as well.
    EXPECT_EQ(Inside().Runs(), 1);
    EXPECT_EQ(NodeAt<TestCountNode>(Canvas("graph-fn-only-wired"), 2).Runs(), 1);

    const auto failure = NodeFailure([&] { Run("graph-fn-only-unset"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("Run Nothing", 1, "Unset Call", "Node function is not set."));
    // The failed call stops the walk, so the count node behind it is not reached.
    EXPECT_EQ(NodeAt<TestCountNode>(Canvas("graph-fn-only-unset"), 2).Runs(), 0);
}

TEST_F(SubGraphTest, TwoResultsOfOneNameFailTheCallAfterTheFunctionRan) {
    const auto failure = NodeFailure([&] { Run("graph-fn-duplicate-results"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(),
              WrappedMessage("Call Twice Named", 1, "Duplicate Results",
                             "An item with the same key has already been added. Key: Result"));
    // The function has already run when its results are collected, so the effects of its nodes
    // stand even though the call fails and the caller does not go on.
    EXPECT_EQ(Inside().Runs(), 1);
    EXPECT_EQ(NodeAt<TestCountNode>(Canvas("graph-fn-duplicate-results"), 2).Runs(), 0);
}

// The reader pulls from a call node the flow has not reached. The error names the call at index 2,
// which has no result to give, and the pull does not start the function: the probe stays at 0.
TEST_F(SubGraphTest, ResultReadBeforeItsCallRanFailsAtTheCall) {
    const auto failure = NodeFailure([&] { Run("graph-fn-result-early"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(
        failure->what(),
        WrappedMessage("Call Pass", 2, "Early Read",
                       "Result Result of EE_ExecuteFunctionNode has no value: the node has not run yet"));
    EXPECT_EQ(Inside().Runs(), 0);
}

TEST_F(SubGraphTest, FunctionThatCallsItselfOnceReturnsAndBothCallsGoOn) {
    InstallEventManager();
    _eventManager.Running = &Canvas<TestEvent>("graph-fn-self-call");
    auto& countdown = Canvas<NodeFunction>("graph-fn-countdown");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Run("graph-fn-self-call");
        // Each outer run enters the function twice, once from the canvas and once from itself, so
        // the probe counts 2 and then 4. The second round shows that the recursion leaves the
        // function ready to be called again.
        EXPECT_EQ(NodeAt<TestProbeNode>(countdown, 1).Runs(), 2 * run);
        EXPECT_EQ(NodeAt<TestCountNode>(countdown, 5).Runs(), run) << "the inner call ends on False";
        EXPECT_EQ(NodeAt<TestCountNode>(countdown, 6).Runs(), run) << "the outer call goes on after it";
        EXPECT_EQ(NodeAt<TestCountNode>(Canvas("graph-fn-self-call"), 2).Runs(), run);
    }
    EXPECT_EQ(NodeAt<TestProbeNode>(countdown, 1).SeenEvent(), _eventManager.Running);
}

TEST_F(SubGraphTest, DefinitionsAreLookedUpByNameAndTypedIntByDefault) {
    NodeFunction& pass = Pass();
    EXPECT_EQ(pass.FunctionName(), "Pass Supplies");
    ASSERT_NE(pass.GetOutputConnectionDefinition("Result"), nullptr);
    EXPECT_EQ(pass.GetOutputConnectionDefinition("Result")->ConnectionTypeId, "Int");
    // Inputs and outputs are looked up separately, so an output's name finds nothing among the
    // inputs.
    EXPECT_EQ(pass.GetInputConnectionDefinition("Result"), nullptr);
    EXPECT_EQ(NodeFunctionConnectionDefinition{}.ConnectionTypeId, "Int");

    pass.SetOutputValue("Result", int32_t{4});
    // Writing an undeclared output neither throws nor stores anything. Only the read below reports
    // the unknown name.
    pass.SetOutputValue("Unknown", int32_t{5});
    EXPECT_EQ(pass.GetOutputValue("Result").As<int32_t>(), 4);
    try {
        pass.GetOutputValue("Unknown");
        ADD_FAILURE() << "found a result the function does not declare";
    } catch (const platform::EngineException& missing) {
        EXPECT_STREQ(missing.what(), "Function output Unknown was not found in function Pass Supplies");
    }
}

} // namespace
} // namespace quelvar::testing
