#include "graph/events/EntryNodes.h"
#include "graph/functions/NodeFunction.h"
#include "graph/nodes/ConstantNodes.h"
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"

#include <fmt/format.h>

#include <functional>
#include <initializer_list>

namespace quelvar::testing {
namespace {

// Runs read each canvas's run table while it is current and the nodes' knobs
// once an edit has made it out of date; the rules of a run hold either way.
enum class TableState { Current, OutOfDate };

class RunTableTest : public GraphTest, public ::testing::WithParamInterface<TableState> {
protected:
    RunTableTest() {
        LoadFixtures("run_table");
        LoadFixtures("functions");
        LoadFixtures("nesting");
    }

    // Before a run: the canvases' tables built again, or every table put out
    // of date by an edit on a node of no canvas.
    void PrepareTables(std::initializer_list<NodeCanvas*> canvases) {
        if (GetParam() == TableState::Current) {
            for (auto* canvas : canvases) {
                canvas->BuildRunTable();
            }
        } else {
            OnActionNode elsewhere;
            elsewhere.Create({0, 0});
        }
    }
    static void Run(NodeCanvas& canvas) { canvas.ExecuteNode("EE_OnActionNode"); }
};

TEST_P(RunTableTest, EveryRuleOfARunHolds) {
    const std::string limitMessage = fmt::format(
        "Graph calls nest deeper than {} nodes: the run is stopped there", QuelvarNode::MAX_NESTING_DEPTH);
    struct Case {
        const char* Rule;
        std::function<void()> RunAndCheck;
    };
    const Case cases[] = {
        {"a failure at the third node is wrapped once, by that node",
         [&] {
             auto& chain = Canvas<TestEvent>("run-failure");
             PrepareTables({&chain});
             const auto failure = NodeFailure([&] { Run(chain); });
             ASSERT_TRUE(failure);
             EXPECT_EQ(failure->what(), WrappedMessage("Third", 3, "Run Failure", "Coolant leak"));
             // Wrapped a second time, the inner error would be the first wrapping.
             EXPECT_EQ(platform::MessageOf(failure->InnerException()), "Coolant leak");
             EXPECT_EQ(NodeAt<TestCountNode>(chain, 1).Runs(), 1);
             EXPECT_EQ(NodeAt<TestCountNode>(chain, 2).Runs(), 1);
         }},
        {"a source read twice runs twice",
         [&] {
             auto& canvas = Canvas<TestEvent>("run-read-twice");
             PrepareTables({&canvas});
             Run(canvas);
             EXPECT_EQ(NodeAt<TestValueNode>(canvas, 2).Pulls(), 2);
             EXPECT_EQ(NodeAt<TestReadNode>(canvas, 1).Result().As<int32_t>(), 7);
         }},
        {"after a sub-graph each node's parent canvas is the one it last ran in",
         [&] {
             auto& caller = Canvas<TestEvent>("graph-fn-caller");
             auto& function = Canvas<NodeFunction>("graph-fn-pass");
             PrepareTables({&caller, &function});
             Run(caller);
             EXPECT_EQ(NodeAt<TestProbeNode>(function, 1).ParentCanvas(), &function);
             EXPECT_EQ(caller.Nodes().front()->ParentCanvas(), &caller);
             // A node run in a canvas not its own takes that one as its parent canvas.
             auto& stray = NodeAt<TestCountNode>(Canvas<TestEvent>("run-fork"), 3);
             stray.ExecuteWithErrorHandling(function);
             EXPECT_EQ(stray.ParentCanvas(), &function);
         }},
        {"a flow that loops stops at the nesting limit",
         [&] {
             auto& loop = Canvas<TestEvent>("graph-nest-flow-loop");
             PrepareTables({&loop});
             ASSERT_TRUE(NodeFailure([&] { Run(loop); }));
             const int ran = NodeAt<TestCountNode>(loop, 1).Runs() + NodeAt<TestCountNode>(loop, 2).Runs();
             EXPECT_EQ(ran + 1, QuelvarNode::MAX_NESTING_DEPTH);
         }},
        {"a value that pulls itself stops at the nesting limit",
         [&] {
             auto& loop = Canvas<TestEvent>("graph-nest-pull-loop");
             PrepareTables({&loop});
             const auto failure = NodeFailure([&] { Run(loop); });
             ASSERT_TRUE(failure);
             EXPECT_EQ(failure->what(), WrappedMessage("Echo", 2, "Pull Loop", limitMessage));
         }},
    };
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Rule);
        entry.RunAndCheck();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, RunTableTest, ::testing::Values(TableState::Current, TableState::OutOfDate),
                         [](const auto& info) {
                             return info.param == TableState::Current ? "Current" : "OutOfDate";
                         });

// Edits made after the load, each followed by a run that must take the links as they now are.
class EditAfterLoadTest : public GraphTest {
protected:
    EditAfterLoadTest() { LoadFixtures("run_table"); }
    static void Run(NodeCanvas& canvas) { canvas.ExecuteNode("EE_OnActionNode"); }
};

TEST_F(EditAfterLoadTest, ARemovedConnectionIsNoLongerFollowedOrRead) {
    auto& fork = Canvas<TestEvent>("run-fork");
    Run(fork);
    auto& left = NodeAt<TestCountNode>(fork, 2);
    auto& right = NodeAt<TestCountNode>(fork, 3);
    ASSERT_EQ(left.Runs(), 1);
    ASSERT_EQ(right.Runs(), 0);
    // The hub's output stays connected, now first to the right-hand node.
    left.Input(0).RemoveConnection();
    Run(fork);
    EXPECT_EQ(left.Runs(), 1);
    EXPECT_EQ(right.Runs(), 1);

    auto& reads = Canvas<TestEvent>("run-read-twice");
    Run(reads);
    auto& reader = NodeAt<TestReadNode>(reads, 1);
    ASSERT_EQ(reader.Result().As<int32_t>(), 7);
    reader.Input(1).RemoveConnection();
    Run(reads);
    EXPECT_EQ(reader.Result().As<int32_t>(), 0);
    EXPECT_EQ(NodeAt<TestValueNode>(reads, 2).Pulls(), 2);
}

TEST_F(EditAfterLoadTest, ADuplicateAddedToTheCanvasRunsBesideTheLinksItWasCopiedFrom) {
    auto& canvas = Canvas<TestEvent>("run-constant");
    Run(canvas);
    auto copy = canvas.Nodes().at(2)->Duplicate();
    auto* added = dynamic_cast<IntNode*>(canvas.AddNode(std::move(copy)));
    ASSERT_NE(added, nullptr);
    Run(canvas);
    EXPECT_EQ(NodeAt<TestReadNode>(canvas, 1).Result().As<int32_t>(), 7);
    // A copy starts with the construction value, not the copied node's.
    EXPECT_EQ(added->GetValueWithErrorHandling<int32_t>(0, canvas), 0);
}

TEST_F(EditAfterLoadTest, AMigratedSourceIsReadAtItsNewOutputIndex) {
    auto& canvas = Canvas<TestEvent>("run-migration");
    auto& reader = NodeAt<TestReadNode>(canvas, 1);
    Run(canvas);
    ASSERT_EQ(reader.Result().As<int32_t>(), 2);
    // "Item" moves from output 2 to output 0.
    NodeAt<TestMigratedNode>(canvas, 2).Recreate();
    Run(canvas);
    EXPECT_EQ(reader.Result().As<int32_t>(), 0);
}

} // namespace
} // namespace quelvar::testing
