/*
 * Exercises the nodes that hand out assets, a sub-graph or the current day, and the repeat node
 * that runs its loop branch a counted number of times. Values are pulled straight from nodes of
 * the "references" canvas by list index, while flow starts at the entry node of a canvas named by
 * guid. Failures come back as text, and counters on the test nodes show what was reached. The day
 * manager is installed just by the tests that need it, and the fixture takes it out again if it
 * still exists.
 */
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/functions/NodeFunction.h"
#include "graph/runtime/EndOfDayManagerService.h"
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"
#include "survival/items/ConsumableRemedium.h"

#include <memory>
#include <vector>

namespace quelvar::testing {
namespace {

// Stands in for the survival scene's end-of-day manager.
class FakeEndOfDayManager : public IEndOfDayManagerService, public platform::Trackable {
public:
    explicit FakeEndOfDayManager(int32_t day) : Day(day) {}
    int32_t AcutalDay() const override { return Day; }
    RationingManager* GetRationingManager() const override { return nullptr; }
    MusicManager* SurvivalMusicManager() const override { return nullptr; }

    // Open to the tests, so that the day can move on while the manager stays installed.
    int32_t Day;
};

class ReferenceNodesTest : public EventGraphTest {
protected:
    static constexpr size_t DAY_NODE = 8;

    ReferenceNodesTest() : EventGraphTest({"references"}) {}
    // The body runs before the members are destroyed, so the manager is uninstalled while it still
    // exists. A test that has already reset the pointer skips this.
    ~ReferenceNodesTest() override {
        if (_dayManager) EndOfDayManagerService::Uninstall(*_dayManager);
    }

    // The lifetime token goes in with the manager, so that the service can tell when the object is
    // gone. The fixture keeps ownership, and a second call would destroy the earlier manager
    // before the new one is installed.
    void InstallDayManager(int32_t day) {
        _dayManager = std::make_unique<FakeEndOfDayManager>(day);
        EndOfDayManagerService::Install(*_dayManager, _dayManager->LifetimeToken());
    }

    void Run(std::string_view guid) { Canvas<TestEvent>(guid).ExecuteNode("EE_OnActionNode"); }
    // Empty text means that the run succeeded, so comparing with an expected message also catches
    // a failure that didn't happen.
    std::string FailureOf(std::string_view guid) {
        const auto failure = NodeFailure([&] { Run(guid); });
        return failure ? failure->what() : "";
    }
    // Without a type argument the value comes back as a NodeValue, with no particular type asked
    // for. With one, the pull fails if the node holds another type, as when the int day is read as
    // a float.
    template <NodeReadable T = NodeValue> T Pull(size_t node, int32_t output = 0) {
        auto& canvas = Canvas("references");
        return NodeAt<QuelvarNode>(canvas, node).GetValueWithErrorHandling<T>(output, canvas);
    }
    template <NodeReadable T = NodeValue> std::string PullFailure(size_t node, int32_t output = 0) {
        const auto failure = NodeFailure([&] { Pull<T>(node, output); });
        return failure ? failure->what() : "";
    }
    // Takes the node's name and the canvas's name from the graph itself, so a case needs to give
    // just the index and the inner message.
    std::string Wrapped(std::string_view guid, size_t node, std::string_view message) {
        auto& canvas = Canvas(guid);
        return WrappedMessage(canvas.Nodes().at(node)->Name(), static_cast<int>(node), canvas.Name(),
                              message);
    }
    // Keeps list order but passes over nodes that don't count, so a position in the result is not
    // a node index.
    std::vector<int32_t> Counts(std::string_view guid) {
        std::vector<int32_t> counts;
        for (const auto& node : Canvas(guid).Nodes()) {
            if (auto* count = dynamic_cast<TestCountNode*>(node.get())) counts.push_back(count->Runs());
        }
        return counts;
    }

    std::unique_ptr<FakeEndOfDayManager> _dayManager;
};

TEST_F(ReferenceNodesTest, ReferenceNodesHandOutTheirAssetOrNoneWithoutFailing) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    EXPECT_EQ(Pull<ConsumableRemedium*>(0), &Asset<ConsumableRemedium>("ref-soup"));
    EXPECT_EQ(Pull<ExpeditionEvent*>(2), &Asset<ExpeditionEvent>("ref-expedition"));
    EXPECT_EQ(Pull<SurvivalEvent*>(4), &Asset<SurvivalEvent>("ref-survival"));
    for (const size_t unset : {1, 3, 5}) {
        EXPECT_TRUE(Pull(unset).IsNull()) << unset;
    }
    struct Case {
        size_t Node;
        int32_t Output;
        const char* Message;
    };
    // Node 7 has no function set, yet output 1 gives the output error: the index is checked first.
    // Pulling its output 0 gives the missing function message instead.
    const std::vector<Case> badIndex{
        {0, 1, "The 1 output is not connected in EE_ConsumablelNode"},
        {2, -1, "The -1 output is not connected in EE_ExpeditionEventNode"},
        {5, 1, "The 1 output is not connected in EE_SurvivalEventNode"},
        {7, 1, "EE_GetFunctionNode doesn't have output of id 1"},
        {DAY_NODE, 1, "GE_GetCurrentDayNode doesn't have output of id 1"},
    };
    for (const auto& bad : badIndex) {
        EXPECT_EQ(PullFailure(bad.Node, bad.Output), Wrapped("references", bad.Node, bad.Message));
    }
}

TEST_F(ReferenceNodesTest, GetFunctionHandsOutItsSubGraphOrFails) {
    auto* function = &Asset<NodeFunction>("ref-function");
    EXPECT_EQ(Pull<NodeFunction*>(6), function);
    // A second pull must hand out the same object, not a fresh copy.
    EXPECT_EQ(Pull<NodeFunction*>(6), function);
    EXPECT_EQ(PullFailure(7), Wrapped("references", 7, "No function provided for Get Function Node!"));

    Run("call-function");
    // The counter inside the function shows that this very sub-graph ran, and the one in the
    // calling canvas that the caller's flow got there as well.
    EXPECT_EQ(NodeAt<TestCountNode>(*function, 1).Runs(), 1);
    EXPECT_EQ(Counts("call-function"), std::vector<int32_t>{1});
}

TEST_F(ReferenceNodesTest, CurrentDayIsTheDayManagersCounterAsAnInt) {
    InstallDayManager(4);
    EXPECT_EQ(Pull<int32_t>(DAY_NODE), 4);
    _dayManager->Day = 5;
    EXPECT_EQ(Pull<int32_t>(DAY_NODE), 5) << "read anew on every pull";
    EXPECT_EQ(PullFailure<float>(DAY_NODE),
              Wrapped("references", DAY_NODE, "This output is of the type int, not float"));
}

TEST_F(ReferenceNodesTest, CurrentDayFailsWithoutADayManagerAndOnceItIsGone) {
    const auto missing =
        Wrapped("references", DAY_NODE,
                "There is no end of day manager in the scene, so EndOfDayManager.AcutalDay is "
                "not available");
    EXPECT_EQ(PullFailure(DAY_NODE), missing);
    // A destroyed manager that never uninstalled itself reads as gone.
    InstallDayManager(3);
    // This destroys the manager without uninstalling it and leaves the pointer null, so the
    // fixture's destructor won't touch the service.
    _dayManager.reset();
    EXPECT_EQ(PullFailure(DAY_NODE), missing);
}

TEST_F(ReferenceNodesTest, RepeatRunsItsLoopAtLeastOnceThenOut) {
    struct Case {
        const char* Canvas;
        int32_t Loops;
    };
    const std::vector<Case> cases{
        {"repeat-zero", 1},        {"repeat-negative", 1}, {"repeat-five", 5},
        {"repeat-open-amount", 2}, {"repeat-authored", 1},
    };
    for (const auto& repeat : cases) {
        SCOPED_TRACE(repeat.Canvas);
        Run(repeat.Canvas);
        // The first count belongs to the loop branch and the second to the way out, so
        // "repeat-five" reads {5, 1}. Amounts of zero or below still give {1, 1}.
        EXPECT_EQ(Counts(repeat.Canvas), (std::vector<int32_t>{repeat.Loops, 1}));
    }
}

TEST_F(ReferenceNodesTest, RepeatChecksBothBranchesBeforeReadingItsCount) {
    EXPECT_EQ(FailureOf("repeat-open"),
              Wrapped("repeat-open", 1, "The 1 output is not connected in EE_RepeatNode"));
    // No pull means that the open output was found before the amount was asked for. The counter
    // below stays at 0, so the connected branch wasn't started either.
    EXPECT_EQ(NodeAt<TestValueNode>(Canvas("repeat-open"), 2).Pulls(), 0);
    EXPECT_EQ(Counts("repeat-open"), std::vector<int32_t>{0});
}

} // namespace
} // namespace quelvar::testing
