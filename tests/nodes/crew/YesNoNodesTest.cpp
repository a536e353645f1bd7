/*
 * Tests the two nodes behind a yes/no question: the display node shows the choice and hands out a
 * decision record, and the result node turns that record into an answer, a success flag and a Yes
 * or No branch. A usual test runs the display node, keeps a card through the fake event manager
 * and then runs the result node, in that order. Branch nodes report through vectors at namespace
 * level, which the fixture empties for each test. The last test needs no fixture and checks the
 * ports of nodes made in code.
 */
#include "nodes/crew/YesNoNodes.h"
#include "graph/GraphRegistration.h"
#include "graph/errors/GraphExceptions.h"
#include "graph/events/EventManagerService.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "nodes/crew/CrewNodeRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "station/cards/ChoiceCardController.h"

#include "outcomes/stats/StatsManager.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quelvar::testing {

// A decision of a kind the yes/no nodes don't take.
class OtherDecision : public PlayerDecision {};

namespace {

// Names of the branch nodes in the order they ran. It is a global because the nodes come from the
// registry and hold no link to the test.
std::vector<std::string> BranchesRun;
// The yes/no statistics entries the scene's journal held as each branch ran.
std::vector<size_t> EntriesWhenBranchRan;

// Records that the walk reached it.
class TestBranchNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_BranchNode"; }
    void Execute(NodeCanvas&) override {
        BranchesRun.push_back(Name());
        // Without a StatsManager nothing is noted, so this vector can be shorter than BranchesRun.
        if (const auto* stats = StatsManager::Instance())
            EntriesWhenBranchRan.push_back(stats->YesNoDecisionStatsEntries().size());
    }
};

// Throws before recording anything; the error handling around the run turns this into a node
// failure whose message keeps the text.
class TestFailingBranchNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_FailingBranchNode"; }
    void Execute(NodeCanvas&) override { throw std::runtime_error("the branch failed"); }
};

// Hands on a record that is not a yes/no answer.
class TestOtherDecisionNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_OtherDecisionNode"; }
    NodeValue GetValue(int32_t, NodeCanvas&) override { return NodeValue(_decision); }

private:
    std::shared_ptr<OtherDecision> _decision = std::make_shared<OtherDecision>();
};

// Stands in for the event window's manager: it hands out the card a test has set, or null, and
// counts card reads and displayed choices. Trackable supplies the lifetime token that Install asks
// for.
class FakeEventManager : public IEventManagerService, public platform::Trackable {
public:
    QuelvarEvent* RuntimeEvent() override { return nullptr; }
    ChoiceCardController* GetPlayerChoice() override {
        // Counted even when there is no card, so the tests can tell "not asked" from "asked in
        // vain".
        ++CardReads;
        return KeptCard;
    }
    void DisplayChoiceContent() override { ++ChoicesDisplayed; }
    void UpdateEventInDecks(SurvivalEvent&) override {}

    ChoiceCardController* KeptCard = nullptr;
    int CardReads = 0;
    int ChoicesDisplayed = 0;
};

class YesNoNodesTest : public ::testing::Test {
protected:
    YesNoNodesTest() {
        RegisterGraphTypes(_database);
        // The registry is one shared instance, while this constructor runs for each test, so the
        // same names are registered repeatedly.
        RegisterCrewNodeClasses(NodeRegistry::Instance());
        NodeRegistry::Instance().Register<TestBranchNode>("TestBranchNode");
        NodeRegistry::Instance().Register<TestOtherDecisionNode>("TestOtherDecisionNode");
        NodeRegistry::Instance().Register<TestFailingBranchNode>("TestFailingBranchNode");
        // Loaded after the registrations, because the fixture canvases contain nodes of these
        // classes.
        _database.LoadFolder(std::string(QUELVAR_FIXTURES_DIR) + "/nodes/crew/decisions");
        EventManagerService::Install(_eventManager, _eventManager.LifetimeToken());
        BranchesRun.clear();
        EntriesWhenBranchRan.clear();
    }
    // Runs before the members are destroyed, so the service never refers to a manager that is
    // gone.
    ~YesNoNodesTest() override { EventManagerService::Uninstall(_eventManager); }

    template <typename T = NodeCanvas> T& Canvas(std::string_view guid) {
        auto* canvas = _database.Find<T>(guid);
        if (!canvas) throw std::runtime_error("no fixture canvas " + std::string(guid));
        return *canvas;
    }
    static QuelvarNode& NodeAt(NodeCanvas& canvas, size_t index) {
        // Both steps throw on a wrong index or node type, so a changed fixture fails here and not
        // later.
        return dynamic_cast<QuelvarNode&>(*canvas.Nodes().at(index));
    }
    static void Run(NodeCanvas& canvas, size_t index) {
        NodeAt(canvas, index).ExecuteWithErrorHandling(canvas);
    }
    // Keeps a card of the kind as the event window does at the end of day.
    void KeepCard(EPlayerChoice kind) {
        // There is one card, changed in place: a second call also changes what the manager already
        // hands out.
        _card.SetCurrentChoiceType(kind);
        _eventManager.KeptCard = &_card;
    }
    // Catches node failures only; another exception escapes and fails the test. "no failure"
    // contains none of the texts searched for.
    static std::string FailureOf(NodeCanvas& canvas, size_t index) {
        try {
            Run(canvas, index);
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }

    platform::CapturingLogSink _log;
    platform::AssetDatabase _database;
    FakeEventManager _eventManager;
    // The id says nothing about the answer: the card's kind does.
    ChoiceCardController _card{3};
};

// Positions in the node list of "yesno-day", so reordering that fixture breaks them. The other
// canvases are addressed by plain numbers.
constexpr size_t DISPLAY_A = 0, RESULT_A = 1, DISPLAY_B = 4, RESULT_B = 5;

TEST_F(YesNoNodesTest, KeptCardDecidesBranchSuccessAndChoice) {
    struct Case {
        EPlayerChoice Kept;
        bool Yes;
        const char* Branch;
    };
    // Both rounds use the same canvas and record, so the NO round also shows that the earlier YES
    // gives way to the new card.
    for (const Case& c : {Case{EPlayerChoice::YES, true, "Yes A"}, Case{EPlayerChoice::NO, false, "No A"}}) {
        SCOPED_TRACE(c.Branch);
        BranchesRun.clear();
        auto& day = Canvas<SurvivalEvent>("yesno-day");
        // Starts as the opposite of the expected answer, so the check below passes only if the
        // result node wrote the flag.
        day.SetWasEventSuccessful(!c.Yes);

        // Makes the record of this node the one in use; without it the result node would answer No
        // and never look at the card.
        Run(day, DISPLAY_A);
        KeepCard(c.Kept);
        Run(day, RESULT_A);

        EXPECT_EQ(BranchesRun, std::vector<std::string>{c.Branch});
        EXPECT_EQ(day.WasEventSuccessful(), c.Yes);
        EXPECT_EQ(NodeAt(day, RESULT_A)
                      .GetValueWithErrorHandling<bool>(GetYesNoResultNode::CHOICE_OUTPUT_INDEX, day),
                  c.Yes);
        auto* record = NodeAt(day, DISPLAY_A).GetValueWithErrorHandling<PlayerYesNoDecision*>(0, day);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->WasChosen());
        EXPECT_EQ(record->ChoosenNumber(), c.Yes ? 1 : 0);
        // Compares addresses: the decision in use is the display node's own record, not a copy.
        EXPECT_EQ(PlayerDecision::CurrentlyUsedPlayerDecision(), record);
    }
    EXPECT_EQ(_eventManager.ChoicesDisplayed, 2);
}

// The entry follows the branch: a branch that fails leaves none.
TEST_F(YesNoNodesTest, EachRunAddsOneStatisticsEntryWithTheAnswerAfterItsBranch) {
    // Only this test has a scene with a StatsManager. The engine is local, so it goes before the
    // fixture does.
    platform::Engine engine;
    engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
    engine.Scenes().LoadScene("Survival");
    engine.Step(platform::Time::FIXED_STEP_SECONDS);
    auto& stats = engine.Scenes().FindScene("Survival")->CreateObject("Stats").AddComponent<StatsManager>();
    auto& day = Canvas<SurvivalEvent>("yesno-day");

    for (const EPlayerChoice kept : {EPlayerChoice::YES, EPlayerChoice::NO}) {
        Run(day, DISPLAY_A);
        KeepCard(kept);
        Run(day, RESULT_A);
    }
    // A reference, so the last size check also sees what the failing run did.
    const auto& entries = stats.YesNoDecisionStatsEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].YesDecision);
    EXPECT_FALSE(entries[1].YesDecision);
    // The first branch saw 0 entries and the second saw 1, so each entry is added only after its
    // branch has run.
    EXPECT_EQ(EntriesWhenBranchRan, (std::vector<size_t>{0, 1}));

    auto& failing = Canvas<SurvivalEvent>("yesno-failing");
    Run(failing, 0);
    KeepCard(EPlayerChoice::YES);
    EXPECT_NE(FailureOf(failing, 1).find("the branch failed"), std::string::npos);
    // Still the two entries from before: the exception left the result node before it could add a
    // third.
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(YesNoNodesTest, RecordNeverChosenAnswersNoWithoutReadingACard) {
    auto& day = Canvas<SurvivalEvent>("yesno-day");
    // Set to true so that the false expected below must come from the run.
    day.SetWasEventSuccessful(true);

    // No display ran before this, so the record was never chosen and the answer falls to No.
    Run(day, RESULT_A);

    EXPECT_EQ(_eventManager.CardReads, 0);
    EXPECT_EQ(BranchesRun, std::vector<std::string>{"No A"});
    EXPECT_FALSE(day.WasEventSuccessful());
}

TEST_F(YesNoNodesTest, LaterDisplayTakesOverAndEarlierRecordKeepsItsAnswer) {
    auto& day = Canvas<SurvivalEvent>("yesno-day");
    Run(day, DISPLAY_A);
    KeepCard(EPlayerChoice::YES);
    Run(day, RESULT_A);

    Run(day, DISPLAY_B);
    KeepCard(EPlayerChoice::NO);
    // The card now says NO. If running the first result node again read it, the count would rise
    // and the branch would be "No A" instead of a second "Yes A".
    const int readsBefore = _eventManager.CardReads;
    Run(day, RESULT_A);
    EXPECT_EQ(_eventManager.CardReads, readsBefore);
    Run(day, RESULT_B);

    EXPECT_EQ(BranchesRun, (std::vector<std::string>{"Yes A", "Yes A", "No B"}));
    // The first record has lost its chosen mark to the second but still answers yes, so the mark
    // doesn't tell whether an answer is stored.
    EXPECT_FALSE(NodeAt(day, DISPLAY_A).GetValueWithErrorHandling<PlayerYesNoDecision*>(0, day)->WasChosen());
}

// A ReportEvent takes the same path to its branch, though the result node has no success flag to
// set there.
TEST_F(YesNoNodesTest, OtherEventKindsBranchWithoutSuccessFlag) {
    auto& report = Canvas<ReportEvent>("yesno-report");
    Run(report, 0);
    KeepCard(EPlayerChoice::YES);
    Run(report, 1);
    EXPECT_EQ(BranchesRun, std::vector<std::string>{"Yes"});
}

TEST_F(YesNoNodesTest, FailuresStopBeforeAnyBranch) {
    auto& day = Canvas<SurvivalEvent>("yesno-day");
    Run(day, DISPLAY_A);

    _eventManager.KeptCard = nullptr;
    EXPECT_NE(FailureOf(day, RESULT_A).find("Display A"), std::string::npos) << "no kept card";

    // A card the night's reset disabled, or one another choice set up.
    for (const EPlayerChoice kind : {EPlayerChoice::NONE, EPlayerChoice::NO_CHOICE}) {
        KeepCard(kind);
        const std::string failure = FailureOf(day, RESULT_A);
        EXPECT_NE(failure.find("Display A"), std::string::npos) << failure;
        EXPECT_NE(failure.find("Specified argument was out of the range of valid values."),
                  std::string::npos);
    }
    // One check covers all three failures, since nothing clears the vector between them.
    EXPECT_TRUE(BranchesRun.empty());
}

TEST_F(YesNoNodesTest, FaultyResultNodesFailWithTheirReason) {
    auto& faults = Canvas<SurvivalEvent>("yesno-faults");
    struct Case {
        size_t Node;
        const char* Message;
    };
    Run(faults, 0);
    KeepCard(EPlayerChoice::YES);
    // Only the first case below reads a yes/no record, so the true found at the end comes from
    // that run, although it failed.
    faults.SetWasEventSuccessful(false);
    for (const Case& c : {
             Case{1, "The 1 output is not connected in EE_GetYesNoResultNode"},
             Case{4, "Wrong decision type!. Expected decision type was: PlayerYesNoDecision, found: "
                     "testing::OtherDecision."},
             Case{5, "No decision has been read from the Result input"},
         }) {
        SCOPED_TRACE(c.Message);
        const std::string failure = FailureOf(faults, c.Node);
        EXPECT_NE(failure.find(c.Message), std::string::npos) << failure;
    }
    EXPECT_TRUE(BranchesRun.empty());
    // The answer was recorded before the outputs were checked.
    EXPECT_TRUE(faults.WasEventSuccessful());
}

TEST_F(YesNoNodesTest, UnknownOutputsFail) {
    auto& day = Canvas<SurvivalEvent>("yesno-day");
    auto& display = NodeAt(day, DISPLAY_A);
    auto& result = NodeAt(day, RESULT_A);
    // The display node serves its record at output 0 and nothing else.
    EXPECT_THROW(display.GetValueWithErrorHandling<NodeValue>(1, day), QuelvarNodeExecutionException);
    // Before any decision was read: the index is tested first.
    try {
        result.GetValueWithErrorHandling<bool>(GetYesNoResultNode::YES_OUTPUT_INDEX, day);
        // Needed because a pull that didn't throw would otherwise leave the try block without
        // failing the test.
        ADD_FAILURE() << "output 0 served a value";
    } catch (const QuelvarNodeExecutionException& failure) {
        EXPECT_NE(std::string(failure.what()).find("EE_GetYesNoResultNode doesn't have output of id 0"),
                  std::string::npos)
            << failure.what();
    }
    // The same pull as in the EXPECT_THROW above, which already proves that it throws; here only
    // the message is checked.
    try {
        display.GetValueWithErrorHandling<NodeValue>(1, day);
    } catch (const QuelvarNodeExecutionException& failure) {
        EXPECT_NE(std::string(failure.what()).find("EE_DisplayYesNoNode doesn't have output of id 1"),
                  std::string::npos);
    }
}

} // namespace
} // namespace quelvar::testing

namespace {

// The display node's record goes out at the bottom; a copy of the result node has fresh ports.
TEST(YesNoNodesAuthoring, CreateAndDuplicateMakeTheKindsPorts) {
    quelvar::DisplayYesNoNode display;
    display.Create({10, 10});
    EXPECT_EQ(display.Name(), "Display Yes/No");
    ASSERT_EQ(display.Outputs().size(), 1U);
    EXPECT_EQ(display.Output(0).Side(), quelvar::NodeSide::Bottom);
    EXPECT_EQ(display.Output(0).TypeID(), "PlayerDecision");

    // This test has no fixture and may run alone, so it registers the node classes itself before
    // duplicating.
    quelvar::RegisterCrewNodeClasses(quelvar::NodeRegistry::Instance());
    quelvar::GetYesNoResultNode result;
    result.Create({30, 40});
    const auto copy = result.Duplicate();
    // The copy is moved by 20 both ways: 30 becomes 50 and 40 becomes 60.
    EXPECT_FLOAT_EQ(copy->Rect().X, 50);
    EXPECT_FLOAT_EQ(copy->Rect().Y, 60);
    // ASSERT stops the test on a wrong count, before the lines below index a port that isn't
    // there.
    ASSERT_EQ(copy->Inputs().size(), 2U);
    EXPECT_EQ(copy->Input(1).Name(), "Result");
    ASSERT_EQ(copy->Outputs().size(), 3U);
    EXPECT_EQ(copy->Output(2).Name(), "Choice");
    EXPECT_EQ(copy->Output(2).Side(), quelvar::NodeSide::Right);
}

} // namespace
