#include "nodes/crew/CrewNodeTest.h"

#include "nodes/crew/RandomPickNodes.h"

namespace quelvar::testing {
namespace {

class RandomPickNodesTest : public CrewNodeTest {
protected:
    RandomPickNodesTest() { StartCrew(); }

    Character* Held(std::string_view pick) { return Pull<Character*>("picks", pick, 1); }
    bool Found(std::string_view pick) { return Pull<bool>("picks", pick, 2); }
    // Runs the pick with the draws given and says whom it then holds.
    std::string RunPick(std::string_view pick, std::initializer_list<int> draws) {
        random.Script(draws);
        Run("picks", pick);
        EXPECT_EQ(random.Remaining(), 0u);
        return NameOf(Pull<Character*>("picks", pick, 1));
    }
    CrewTestListNode& List() { return dynamic_cast<CrewTestListNode&>(NodeNamed(Canvas("picks"), "List")); }
};

// Each pick draws over its candidates in crew order: the count of the draw's
// range tells what the filters left, the scripted index whom it takes.
TEST_F(RandomPickNodesTest, FiltersLeaveTheirCandidatesInCrewOrder) {
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();
    struct Case {
        const char* Pick;
        const char* Captain; // who carries the flag during the draw
        int Candidates;
        int Draw;
        const char* Held;
    };
    for (const Case& c : {
             // Dead out, Away not displayed, Busy not selectable.
             Case{"Pick defaults", "cap", 1, 0, "Cap"},
             Case{"Pick anyone", "cap", 4, 1, "Dead"},
             Case{"Pick anyone", "cap", 4, 3, "Busy"},
             Case{"Pick live but captain", "cap", 2, 0, "Away"},
             // The captain is left out wherever it stands.
             Case{"Pick live but captain", "busy", 2, 1, "Away"},
         }) {
        SCOPED_TRACE(std::string(c.Pick) + " " + std::to_string(c.Draw));
        MakeCaptain(c.Captain);
        random.Bounds.clear();
        EXPECT_EQ(RunPick(c.Pick, {c.Draw}), c.Held);
        EXPECT_EQ(random.Bounds, (std::vector<std::pair<int, int>>{{0, c.Candidates}}));
    }
    const std::vector<Character*> crew = {&Member("cap"), &Member("dead"), &Member("away"), &Member("busy")};
    EXPECT_EQ(Crew().CharactersInGame(), crew);
}

TEST_F(RandomPickNodesTest, ConnectedFiltersAreReadInPortOrderAndStayOnTheNode) {
    // Connected: captain true, the exclusions false, so all four are candidates.
    random.Script({2});
    Run("picks", "Pick read");
    EXPECT_EQ(ProbePulls,
              (std::vector<std::string>{"captain", "dead", "expedition", "selection", "display"}));
    EXPECT_EQ(random.Bounds.back(), (std::pair<int, int>{0, 4}));
    EXPECT_EQ(NameOf(Held("Pick read")), "Away");
}

TEST_F(RandomPickNodesTest, PullsKeepTheHeldMemberUntilTheNodeRunsAgain) {
    random.Script({3});
    EXPECT_EQ(NameOf(Held("Pick anyone")), "Busy") << "a pull before any run draws";
    // Held across phases and days, dead or alive: no further draw is scripted.
    Member("busy").RuntimeData().AddStatus(&Status("status_dead"));
    EXPECT_EQ(NameOf(Held("Pick anyone")), "Busy");
    EXPECT_TRUE(Found("Pick anyone"));

    EXPECT_EQ(RunPick("Pick anyone", {0}), "Cap");
    EXPECT_EQ(FlowsEnded, 1);
}

TEST_F(RandomPickNodesTest, NobodyFoundHoldsNoneGoesOnAndLetsTheNextPullDrawAgain) {
    Member("cap").RuntimeData().AddStatus(&Status("status_dead"));
    Run("picks", "Pick defaults");
    EXPECT_EQ(random.Bounds.size(), 0u) << "no draw over no candidates";
    EXPECT_EQ(FlowsEnded, 1);
    EXPECT_FALSE(Found("Pick defaults"));
    EXPECT_EQ(Held("Pick defaults"), nullptr);

    Member("cap").RuntimeData().RemoveStatus(&Status("status_dead"));
    random.Script({0});
    EXPECT_EQ(NameOf(Held("Pick defaults")), "Cap");
    EXPECT_TRUE(Found("Pick defaults"));
}

TEST_F(RandomPickNodesTest, RunWithoutOutFailsBeforeDrawing) {
    const std::string failure = FailureOf([&] { Run("picks", "Pick going nowhere"); });
    EXPECT_NE(failure.find("The 0 output is not connected in EE_getRandomCrewMemberNode"), std::string::npos)
        << failure;
    EXPECT_TRUE(random.Bounds.empty());
}

TEST_F(RandomPickNodesTest, ListPickKeepsItsCharacterOnAnEmptyOrMissingList) {
    EXPECT_EQ(Pull<Character*>("picks", "From nothing", 1), nullptr);

    random.Script({1});
    EXPECT_EQ(NameOf(Pull<Character*>("picks", "From list", 1)), "Away");
    EXPECT_EQ(random.Bounds.back(), (std::pair<int, int>{0, 2}));
    List().List()->Elements.clear();
    Run("picks", "From list");
    EXPECT_EQ(NameOf(Pull<Character*>("picks", "From list", 1)), "Away");
    EXPECT_EQ(random.Bounds.size(), 1u);
}

// A new game and a loaded save are other runs: the pick is dropped, as the
// graph variables are rebuilt, and the next pull draws afresh.
TEST_F(RandomPickNodesTest, NewRunAndLoadedRunDropThePick) {
    auto& runSave = Get<SaveEvent>("save_run");
    EXPECT_EQ(RunPick("Pick anyone", {3}), "Busy");
    EXPECT_EQ(RunPick("From list", {1}), "Away");

    runSave.ResetGame();
    random.Script({1, 0});
    EXPECT_EQ(NameOf(Held("Pick anyone")), "Dead");
    EXPECT_EQ(NameOf(Pull<Character*>("picks", "From list", 1)), "Cap");

    const std::string saved = runSave.CollectData();
    runSave.SetLoadedData(saved);
    ASSERT_TRUE(runSave.SendData());
    random.Script({2});
    EXPECT_EQ(NameOf(Held("Pick anyone")), "Away");
    EXPECT_EQ(random.Remaining(), 0u);
}

} // namespace
} // namespace quelvar::testing
