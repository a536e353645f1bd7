/*
 * Checks which way the chance, if, list and switch nodes send a run, and what their value outputs
 * give. Run starts a canvas at its action node, and Counts then shows which branch was taken,
 * since each branch ends in a counting node. The counters are not reset between runs of the same
 * test. FailureOf and Wrapped go together for failures, with the node under test at index 1.
 */
#include "graph/nodes/BranchNodes.h"
#include "graph/nodes/SwitchNodes.h"
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"
#include "graph/variables/GlobalVariables.h"
#include "nodes/compare/SwitchNode.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"

#include <vector>

namespace quelvar::testing {
namespace {

class FlowControlNodesTest : public EventGraphTest {
protected:
    FlowControlNodesTest() : EventGraphTest({"flow_control"}) {}

    void Run(std::string_view guid) { Canvas<TestEvent>(guid).ExecuteNode("EE_OnActionNode"); }
    // How often each counting node of the canvas has run, in node order.
    std::vector<int32_t> Counts(std::string_view guid) {
        std::vector<int32_t> counts;
        for (const auto& node : Canvas(guid).Nodes()) {
            if (auto* count = dynamic_cast<TestCountNode*>(node.get())) counts.push_back(count->Runs());
        }
        return counts;
    }
    // The failure message of running the canvas, wrapped at its node 1.
    std::string FailureOf(std::string_view guid) {
        // A run that goes through gives an empty string, which then differs from the expected
        // message.
        const auto failure = NodeFailure([&] { Run(guid); });
        return failure ? failure->what() : "";
    }
    std::string Wrapped(std::string_view guid, std::string_view node, std::string_view message) {
        return WrappedMessage(node, 1, Canvas(guid).Name(), message);
    }
    bool ReadBool(std::string_view guid, size_t reader) {
        // Gives what the reader node received during a run, so Run has to come first.
        return NodeAt<TestReadNode>(Canvas(guid), reader).Result().As<bool>();
    }
};

TEST_F(FlowControlNodesTest, ChanceTakesTheFirstWeightWhoseRunningSumReachesTheDraw) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    struct Case {
        const char* Canvas;
        double Draw;
        std::vector<int32_t> Taken;
    };
    // In chance-even the first running sum is 50. A draw of 50 is reached by it and takes the
    // first branch, while 50.001 is not and goes to the second.
    const std::vector<Case> cases{
        {"chance-even", 50, {1, 0}},
        {"chance-even", 50.001, {0, 1}},
        {"chance-even", 0, {1, 0}},
        {"chance-even", 100, {0, 1}},
        {"chance-zero", 0, {1, 0}},
        // No weight reaches the draw: the last output, for an empty list too.
        {"chance-even", 150, {0, 1}},
        {"chance-none", 0, {0, 1}},
    };
    for (const auto& chance : cases) {
        SCOPED_TRACE(std::string(chance.Canvas) + " at " + std::to_string(chance.Draw));
        // Each case gets a script with its one draw, and the scope ends before the script is
        // destroyed.
        platform::ScriptedRandom draws{chance.Draw};
        platform::ScopedRandomSource source(draws);
        // The canvas chance-even is run five times and its counters keep growing, so only the
        // difference between before and after belongs to this case.
        const auto before = Counts(chance.Canvas);
        Run(chance.Canvas);
        const auto after = Counts(chance.Canvas);
        EXPECT_EQ(std::vector<int32_t>({after[0] - before[0], after[1] - before[1]}), chance.Taken);
    }
}

TEST_F(FlowControlNodesTest, ChanceFailsOnAnOpenOrMissingBranch) {
    // The draws are used up in order: 80 goes to chance-open and 25 to chance-extra. Swapping the
    // two checks would change which branch each of them picks.
    platform::ScriptedRandom draws{80, 25};
    platform::ScopedRandomSource source(draws);
    EXPECT_EQ(FailureOf("chance-open"),
              Wrapped("chance-open", "Chance", "GE_ChanceNode doesn't have output of id 1"));
    EXPECT_EQ(FailureOf("chance-extra"),
              Wrapped("chance-extra", "Chance", "GE_ChanceNode has no output of index 2"));
}

TEST_F(FlowControlNodesTest, IfBranchesOnTheAuthoredConditionAndChecksItsBranchesFirst) {
    Run("if-authored");
    EXPECT_EQ(Counts("if-authored"), (std::vector<int32_t>{1, 0}));

    EXPECT_EQ(FailureOf("if-open-false"),
              Wrapped("if-open-false", "If", "The 1 output is not connected in GE_IfNode"));
    // The condition was not pulled, so the open false branch was noticed before the node asked
    // which way to go.
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("if-open-false"), 4).Pulls(), 0);
}

TEST_F(FlowControlNodesTest, BranchValueOutputsServeWhatTheBranchDecidesOn) {
    Run("if-values");
    EXPECT_TRUE(ReadBool("if-values", 1));
    EXPECT_FALSE(ReadBool("if-values", 2));

    auto& fcList = Asset<GlobalListVariable>("fc-list");
    Run("list-unconnected");
    EXPECT_EQ(Counts("list-unconnected"), (std::vector<int32_t>{1, 0}));
    auto& listCanvas = Canvas("list-variable");
    auto& isEmpty = NodeAt<ExecuteIfListEmpty>(listCanvas, 1);
    // This canvas has not been run yet, so the output works without an execution before it.
    EXPECT_TRUE(
        isEmpty.GetValueWithErrorHandling<bool>(ExecuteIfListEmpty::IS_EMPTY_OUTPUT_INDEX, listCanvas));
    // The list is changed behind the node's back. Both the run and the next read of the same
    // output follow it, so no earlier answer is kept.
    fcList.Value->Elements.emplace_back(3);
    Run("list-variable");
    EXPECT_EQ(Counts("list-variable"), (std::vector<int32_t>{0, 1}));
    EXPECT_FALSE(
        isEmpty.GetValueWithErrorHandling<bool>(ExecuteIfListEmpty::IS_EMPTY_OUTPUT_INDEX, listCanvas));

    // Index 0 is not a value output of this node, so reading it fails even with the right type.
    const auto failure = NodeFailure([&] { isEmpty.GetValueWithErrorHandling<bool>(0, listCanvas); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), Wrapped("list-variable", "Execute If List Empty",
                                       "GE_ExecuteIfListEmptyNode doesn't have output of id 0"));
}

TEST_F(FlowControlNodesTest, SwitchTakesTheFirstEqualCaseOrDefault) {
    struct Case {
        const char* Canvas;
        std::vector<int32_t> Taken;
    };
    // Each canvas appears once, so the totals can be compared directly, without the difference
    // that the chance test needs. The length of a row is the number of counting nodes in that
    // canvas.
    const std::vector<Case> cases{
        {"switch-int", {0, 1, 0, 0}},    {"switch-int-default", {0, 0, 1}}, {"switch-string", {0, 1, 0}},
        {"switch-character", {0, 1, 0}}, {"switch-character-none", {0, 1}}, {"switch-legacy", {1, 0}},
        {"switch-var", {0, 1, 0}},
    };
    for (const auto& taken : cases) {
        SCOPED_TRACE(taken.Canvas);
        Run(taken.Canvas);
        EXPECT_EQ(Counts(taken.Canvas), taken.Taken);
    }
}

TEST_F(FlowControlNodesTest, SwitchValueIsItsLastOutputAndOnlyThat) {
    auto& canvas = Canvas("switch-character");
    auto& node = NodeAt<SwitchNode>(canvas, 1);
    // The value comes after the branch outputs: index 3 gives the character that was switched on,
    // while index 2 is refused.
    EXPECT_EQ(node.GetValueWithErrorHandling<Character*>(3, canvas), &Ben());
    const auto failure = NodeFailure([&] { node.GetValueWithErrorHandling<Character*>(2, canvas); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(),
              Wrapped("switch-character", "Switch", "QE_SwitchNode doesn't have output of id 2"));
}

TEST_F(FlowControlNodesTest, SwitchWithoutAValueForItsModeOrWithAnOpenCaseFails) {
    struct Case {
        const char* Canvas;
        const char* Node;
        const char* Message;
    };
    // A case value of another type is not passed over as unequal: the bool case fails the whole
    // switch with a cast message.
    const std::vector<Case> cases{
        {"switch-float", "Switch", "QE_SwitchNode has no value of type 1"},
        {"switch-legacy-character", "Switch", "QE_SwitchNodeLegacy has no value of type 4"},
        {"switch-var-string", "Switch Var", "QE_SwitchVarNode has no value of type 2"},
        {"switch-var-bool-case", "Switch Var", "Unable to cast object of type 'bool' to type 'int'."},
        {"switch-open-case", "Switch", "Node Output \"0\"was not connected in QE_SwitchNode node."},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.Canvas);
        EXPECT_EQ(FailureOf(failing.Canvas), Wrapped(failing.Canvas, failing.Node, failing.Message));
    }
    auto& canvas = Canvas("switch-var-string");
    auto& node = NodeAt<SwitchVarNode>(canvas, 1);
    // Reading the value output directly fails as well, not just running the node.
    EXPECT_TRUE(NodeFailure([&] { node.GetValueWithErrorHandling<int32_t>(2, canvas); }));
}

} // namespace
} // namespace quelvar::testing
