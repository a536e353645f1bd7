/*
 * Runs canvases made of get, set, increment and decrement nodes against global variable assets,
 * then checks both what the readers received and what the variables hold. The value lives in the
 * variable and not in the nodes, so a pull shows its state at that moment. The failure tests check
 * the wrapped message and also whether the variable was changed before the error.
 */
#include "graph/nodes/VariableNodes.h"
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"
#include "graph/variables/GlobalVariables.h"

#include <climits>

namespace quelvar::testing {
namespace {

class VariableNodesTest : public EventGraphTest {
protected:
    VariableNodesTest() : EventGraphTest({"variable_nodes"}) {}

    void Run(std::string_view guid) { Canvas<TestEvent>(guid).ExecuteNode("EE_OnActionNode"); }
    int32_t ReadAt(std::string_view guid, size_t index) {
        return NodeAt<TestReadNode>(Canvas(guid), index).Result().As<int32_t>();
    }
    // Returns a reference to the asset's own Value, so each call sees what the last run left
    // there.
    template <typename V> auto& ValueOf(std::string_view guid) { return Asset<V>(guid).Value; }
};

TEST_F(VariableNodesTest, EveryPullReadsTheVariableAnew) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    // Reader 1 gets 4, the set node at index 2 then writes 9, and reader 3 gets 9. A value
    // remembered from the first pull would give 4 again.
    Run("nodes-get-set-get");
    EXPECT_EQ(ReadAt("nodes-get-set-get", 1), 4);
    EXPECT_EQ(ReadAt("nodes-get-set-get", 3), 9);
    EXPECT_EQ(ValueOf<GlobalIntVariable>("vn-int"), 9);
}

TEST_F(VariableNodesTest, FlowNodesServeTheValueTheVariableHoldsWhenPulled) {
    Run("nodes-set-output");
    EXPECT_EQ(ReadAt("nodes-set-output", 1), 4);
    EXPECT_EQ(ReadAt("nodes-set-output", 4), 11);
}

// One step past INT_MAX has to give INT_MIN, and the reverse for decrement. Signed overflow is
// undefined in C++, so the nodes cannot rely on plain int arithmetic for this.
TEST_F(VariableNodesTest, IncrementAndDecrementWrapAtTheIntLimits) {
    Run("nodes-wrap");
    EXPECT_EQ(ValueOf<GlobalIntVariable>("vn-max"), INT_MIN);
    EXPECT_EQ(ValueOf<GlobalIntVariable>("vn-min"), INT_MAX);
}

// None means something different for each type: a string variable takes it as empty text, while an
// int has no empty state, so the write throws and the 3 stays.
TEST_F(VariableNodesTest, UnconnectedDataWritesNoneWhichEmptiesTextAndFailsAnInt) {
    Run("nodes-clear-string");
    EXPECT_EQ(ValueOf<GlobalStringVariable>("vn-string"), "");

    const auto failure = NodeFailure([&] { Run("nodes-none-into-int"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("Set Variable Node", 1, "None Into Int",
                                              "A value of type int was expected, but there is none"));
    EXPECT_EQ(ValueOf<GlobalIntVariable>("vn-int3"), 3);
}

TEST_F(VariableNodesTest, WrongTypesFailInsideTheNodeAndLeaveTheVariable) {
    struct Case {
        const char* Canvas;
        const char* Node;
        int Index;
        const char* Message;
    };
    // Wrong writes are reported as failed casts at the writing node, index 1. Wrong reads are
    // reported by the get node, index 2, as the source that could not serve the type.
    const Case cases[] = {
        {"nodes-widening", "Set Variable Node", 1, "Unable to cast object of type 'int' to type 'float'."},
        {"nodes-increment-bool", "Increment Int Variable Node", 1,
         "Unable to cast object of type 'bool' to type 'int'."},
        {"nodes-localized-as-text", "Get Variable Node", 2,
         "This output is of the type LocalizedString, not string"},
        {"nodes-no-variable", "Get Variable Node", 2, "No variable is set on EE_GetVariableNode"},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.Canvas);
        const auto failure = NodeFailure([&] { Run(failing.Canvas); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->what(), WrappedMessage(failing.Node, failing.Index, Canvas(failing.Canvas).Name(),
                                                  failing.Message));
    }
    // The type check comes before the assignment, so the refused writes have left 1.5 and true in
    // place.
    EXPECT_EQ(ValueOf<GlobalFloatVariable>("vn-float"), 1.5f);
    EXPECT_TRUE(ValueOf<GlobalBoolVariable>("vn-bool"));
}

TEST_F(VariableNodesTest, VariableIsWrittenBeforeAnUnconnectedOutFailsTheWalk) {
    const auto failure = NodeFailure([&] { Run("nodes-set-dangling"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->what(), WrappedMessage("Set Variable Node", 1, "Set Dangling",
                                              "The 0 output is not connected in EE_SetVariableNode"));
    // The set node writes first and only then follows its output, so the 6 stays although the walk
    // fails. Nothing is rolled back.
    EXPECT_EQ(ValueOf<GlobalIntVariable>("vn-int3"), 6);
}

// Pulls outputs directly, with no run beforehand. Asking the get node for output 1 or the set node
// for output 0 gives the same message as an unconnected output.
TEST_F(VariableNodesTest, OnlyTheDataOutputServesAValue) {
    auto& getCanvas = Canvas("nodes-get-set-get");
    auto& get = NodeAt<GetVariableNode>(getCanvas, 4);
    auto& set = NodeAt<SetVariableNode>(getCanvas, 2);
    const struct {
        // A reference to the base class lets both node types share one table and keeps the call on
        // the canvas's real node.
        QuelvarNode& Node;
        int NodeIndex;
        int32_t Output;
        const char* Message;
    } cases[] = {{get, 4, 1, "The 1 output is not connected in EE_GetVariableNode"},
                 {set, 2, 0, "The 0 output is not connected in EE_SetVariableNode"}};
    for (const auto& pull : cases) {
        const auto failure =
            NodeFailure([&] { pull.Node.GetValueWithErrorHandling<int32_t>(pull.Output, getCanvas); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->what(),
                  WrappedMessage(pull.Node.Name(), pull.NodeIndex, "Get Set Get", pull.Message));
    }
}

} // namespace
} // namespace quelvar::testing
