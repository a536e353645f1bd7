/*
 * Runs the goal graph nodes against live managers and checks what they answer, log and refuse. A
 * test describes its graph as JSON, has the fixture write and load it as a Goal asset, adds the
 * managers the nodes look up, and then pulls outputs or executes nodes by their index in the
 * canvas. Indexes follow the order of the Add calls, so a node inserted in the middle of a graph
 * shifts those after it. Loading has to come before any asset lookup. Expected failures are
 * recognised by a piece of the exception's text.
 */
#include "graph/GraphRegistration.h"
#include "graph/errors/GraphExceptions.h"
#include "graph/runtime/QuelvarNode.h"
#include "graph/values/NodeList.h"
#include "nodes/goals/GoalGraphNodeRegistration.h"
#include "nodes/goals/GoalStateNodes.h"
#include "nodes/goals/JournalCountNodes.h"
#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementRegistration.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameManager.h"
#include "outcomes/endgame/EndGameRegistration.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/goals/GoalRegistration.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "outcomes/stats/StatsRegistration.h"
#include "platform/achievements/AchievementService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneObject.h"
#include "support/TempFolder.h"
#include "support/TestGraph.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/expeditions/ExpeditionRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quelvar::testing {

namespace {

using Json = TestGraph::Json;
using P = TestGraph::Port;
using G = GlobalStats;

// The third field marks a multi-input, which takes several connections. Flow inputs are declared
// that way here, so several nodes can run into the same one, as nodes 0, 3 and 4 of the
// achievement graph do into node 2.
const P LIST_IN{"List", "CNE_List"};
const P LIST_OUT{"Filtered List", "CNE_List"};
const P FLOW_IN{"In", "Flow", true};
const P FLOW_OUT{"Out", "Flow"};

// Counts its pulls; serves its int.
int ProgressPulls = 0;
// The output index is ignored, so a pull through any output is counted and gets the same value.
// The count lives outside the node, so a test can read it without looking the node up in its
// canvas.
class TestProgressNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_ProgressNode"; }
    void LoadFields(platform::AssetReader& reader) override { _value = reader.Optional<int32_t>("_value"); }
    NodeValue GetValue(int32_t, NodeCanvas&) override {
        ++ProgressPulls;
        return _value;
    }

private:
    int32_t _value = 0;
};

int EndsReached = 0;
// Ends a flow: it passes nothing on, and each arrival raises EndsReached, so the count tells how
// often the nodes before it really went on through their "Out".
class TestEndNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_EndNode"; }
    void Execute(NodeCanvas&) override { ++EndsReached; }
};

// Sets just the fields that the filters compare and the tests check. The day keeps its default,
// which the expected log lines show as "day 0".
CharacterStatusChangeStatsEntry StatusChange(std::string status, bool gained, std::string character) {
    CharacterStatusChangeStatsEntry entry;
    entry.ChangedStatusId = std::move(status);
    entry.StatusGained = gained;
    entry.CharacterId = std::move(character);
    return entry;
}

// The destination is given by its own id, such as "dst_a", not by the guid "destination_a" that a
// filter's _destination field names.
ExpeditionStatsEntry Expedition(std::string destination, bool successful, std::string character) {
    ExpeditionStatsEntry entry;
    entry.DestinationId = std::move(destination);
    entry.IsSuccessful = successful;
    entry.CharacterId = std::move(character);
    return entry;
}

CraftingStatsEntry Crafting(std::string item, EPlannedCraftingAction action) {
    CraftingStatsEntry entry;
    entry.CraftedItemId = std::move(item);
    entry.Action = action;
    return entry;
}

TestStatsEntry TestEntry(std::string attribute, bool passed, std::string character) {
    TestStatsEntry entry;
    entry.TestedAttributeId = std::move(attribute);
    entry.IsPassed = passed;
    entry.TestedCharacterId = std::move(character);
    return entry;
}

// Gives each test its own engine with a loaded scene, an asset database, a captured log and a
// record of achievement calls. Load goes first; AddJournal and the mission and end game managers
// need assets from it. Pulls come after the managers, unless a test wants to see the node fail
// without one.
class GoalGraphNodesTest : public ::testing::Test {
protected:
    GoalGraphNodesTest() {
        // The database has to know the types before Load reads assets that name them, and the node
        // classes have to be registered before a graph with such nodes is loaded.
        RegisterGraphTypes(_database);
        RegisterCrewTypes(_database);
        RegisterStatsTypes(_database);
        RegisterGoalTypes(_database);
        RegisterAchievementTypes(_database);
        RegisterExpeditionTypes(_database);
        RegisterEndGameTypes(_database);
        RegisterGoalGraphNodeClasses(NodeRegistry::Instance());
        NodeRegistry::Instance().Register<TestProgressNode>("TestProgressNode");
        NodeRegistry::Instance().Register<TestEndNode>("TestEndNode");
        // The counters are globals and outlive a test, so each new fixture clears them; otherwise
        // the exact counts would depend on which tests ran before.
        ProgressPulls = 0;
        EndsReached = 0;
        // Scene() looks this scene up by name and dereferences the result unchecked, so it has to
        // be registered and loaded before a test body runs. The builder is empty: tests add the
        // objects they need themselves.
        _engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        _engine.Scenes().LoadScene("Survival");
        _engine.Step(platform::Time::FIXED_STEP_SECONDS);
    }

    // Writes the graphs and the content they name, then loads them.
    void Load(Json graphs) {
        // Content shared by the tests comes first and the caller's is added after it. The argument
        // may hold other assets than graphs: the mission test also passes goals, a medal, missions
        // and their lists. Guids must not repeat those used here.
        Json assets = Json::array({
            {{"type", "GlobalStats"}, {"guid", "global_stats"}, {"name", "GlobalStats"}},
            {{"type", "CharacterStatus"}, {"guid", "status_a"}, {"name", "A"}},
            {{"type", "CharacterStatus"}, {"guid", "status_b"}, {"name", "B"}},
            {{"type", "CharacterAttribute"}, {"guid", "attr_str"}, {"name", "Strength"}},
            {{"type", "CharacterAttribute"}, {"guid", "attr_agl"}, {"name", "Agility"}},
            {{"type", "Achievement"}, {"guid", "achievement_a"}, {"name", "A"}, {"_androidID", "ACH_A"}},
            {{"type", "Goal"}, {"guid", "goal_other"}, {"name", "goal_other"}},
            {{"type", "EndGameData"}, {"guid", "end_game"}, {"name", "EndGameData"}},
            {{"type", "ExpeditionDestination"},
             {"guid", "destination_a"},
             {"name", "A"},
             {"_staticData", {{"_id", "dst_a"}}}},
        });
        for (auto& graph : graphs)
            assets.push_back(graph);
        TestGraph::Write(_folder / "assets.json", assets);
        _database.LoadFolder(_folder.Path());
    }

    // Links the journal to the GlobalStats asset that tests change through Asset, so lifetime
    // figures added there are the ones the nodes read. Without an earlier Load the lookup of
    // "global_stats" throws.
    StatsManager& AddJournal() {
        StatsManagerLinks links;
        links.Global = &Asset<GlobalStats>("global_stats");
        return Scene().CreateObject("StatsManager").AddComponent<StatsManager>(std::move(links));
    }

    GoalManager& AddGoalManager() {
        auto& goals = Scene().CreateObject("Goals").AddComponent<GoalManager>();
        // Takes one step before handing the manager out, so tests work with it after it has been
        // through a frame in the scene.
        _engine.Step(platform::Time::FIXED_STEP_SECONDS);
        return goals;
    }

    platform::Scene& Scene() { return *_engine.Scenes().FindScene("Survival"); }

    template <typename T> T& Asset(std::string_view guid) {
        // Turns a missing asset into an exception that names the guid, so a mistyped guid ends the
        // test with a readable message instead of a null dereference.
        auto* asset = _database.Find<T>(guid);
        if (!asset) throw std::runtime_error("no fixture asset " + std::string(guid));
        return *asset;
    }

    // The graphs are stored as Goal assets and a Goal is itself a NodeCanvas, so the reference
    // converts without a cast.
    NodeCanvas& Canvas(std::string_view guid) { return Asset<Goal>(guid); }

    static QuelvarNode& NodeAt(NodeCanvas& canvas, int index) {
        // Bad indexes throw here instead of reading past the end: at() checks the range, and a
        // negative index wraps to a huge size_t and is refused as well. A node of another base
        // type throws std::bad_cast.
        return dynamic_cast<QuelvarNode&>(*canvas.Nodes().at(static_cast<size_t>(index)));
    }

    template <typename T> static T Pull(NodeCanvas& canvas, int node, int output = 0) {
        // Goes through the error-handling wrapper instead of calling GetValue directly, so the
        // requested type is checked too and failures arrive as the exception that PullFailure
        // catches.
        return NodeAt(canvas, node).GetValueWithErrorHandling<T>(output, canvas);
    }

    template <typename T> static std::string PullFailure(NodeCanvas& canvas, int node, int output = 0) {
        try {
            // The value is dropped; only the failure counts. If the pull succeeds, "no failure" is
            // returned, which contains none of the expected texts, so the HasSubstr check fails
            // legibly. Other exception types are not caught and fail the test by themselves.
            Pull<T>(canvas, node, output);
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }

    static std::string RunFailure(NodeCanvas& canvas, int node) {
        try {
            // Starts at the given node and lets the flow run on from there. What was done before
            // the exception stays done, and tests check those effects after the call.
            NodeAt(canvas, node).ExecuteWithErrorHandling(canvas);
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }

    // Members are destroyed in reverse order, so the log sink and the achievement service outlive
    // the engine and the database, while the folder on disk goes first.
    platform::CapturingLogSink _log;
    platform::ScopedAchievementService _service;
    platform::Engine _engine;
    platform::AssetDatabase _database;
    TempFolder _folder;
};

// The entries of a filtered list, as the journal's own objects.
template <typename Entry> std::vector<const Entry*> EntriesOf(const std::shared_ptr<NodeList>& list) {
    // Collects addresses, not copies, so tests can prove by pointer comparison that a filter hands
    // on the journal's own objects. The pointers own nothing: they stay valid only while the list
    // or the journal still holds the entries.
    std::vector<const Entry*> entries;
    for (size_t i = 0; i < list->Count(); ++i)
        entries.push_back(list->ElementAt(static_cast<int64_t>(i)).As<JournalEntry<Entry>*>());
    return entries;
}

// Goal-state nodes.

Json GoalStateGraph() {
    TestGraph graph;
    for (const auto& [cls, id, output] :
         {std::tuple{"IsGoalAchievedNode", "GE_IsGoalAchievedNode", "Is Achieved"},
          std::tuple{"IsGoalActiveNode", "GE_IsGoalActiveNode", "Is Active"},
          std::tuple{"IsGoalFailedNode", "GE_IsGoalFailedNode", "Is Failed"}}) {
        // All three kinds name the same goal, so one change in the manager can be read through
        // each of them.
        graph.Add(cls, id, {{"Goal", "CNE_Goal", true}}, {{output, "Bool"}}, {{"_goal", "goal_other"}});
    }
    // The same kind without "_goal", for the answer on an unset goal.
    graph.Add("IsGoalActiveNode", "GE_IsGoalActiveNode", {{"Goal", "CNE_Goal", true}},
              {{"Is Active", "Bool"}});
    // A connected "Goal": nothing hands out goals, and a multi-input has no single source.
    const int connected = graph.Add("IsGoalActiveNode", "GE_IsGoalActiveNode", {{"Goal", "CNE_Goal", true}},
                                    {{"Is Active", "Bool"}}, {{"_goal", "goal_other"}});
    // Its Bool output is linked to the goal input of the node above. A pull there has to fail,
    // although that node's own field names a valid goal.
    const int source = graph.Add("IsGoalActiveNode", "GE_IsGoalActiveNode", {{"Goal", "CNE_Goal", true}},
                                 {{"Is Active", "Bool"}});
    graph.Link(source, 0, connected, 0);
    return graph.Canvas("Goal", "goal_states");
}

// Indexes into the canvas, in the order of the Add calls above. The feeding node comes last, at 5,
// and is never addressed by itself.
constexpr int ACHIEVED = 0, ACTIVE = 1, FAILED = 2, UNSET = 3, CONNECTED = 4;

TEST_F(GoalGraphNodesTest, GoalStateNodesAnswerFromTheGoalManagersLists) {
    Load(Json::array({GoalStateGraph()}));
    auto& canvas = Canvas("goal_states");
    auto& other = Asset<Goal>("goal_other");
    auto& goals = AddGoalManager();

    struct Case {
        const char* State;
        std::function<void()> Reach;
        bool Achieved, Active, Failed;
    };
    // The rows build on each other and must stay in this order, since the manager keeps its state
    // between them. Failing takes the goal out of the active list. Achieving it afterwards leaves
    // it among the failed ones, which is why the last row expects both Achieved and Failed to be
    // true.
    for (const Case& c :
         {Case{"not taken", [] {}, false, false, false},
          Case{"active", [&] { goals.AddActiveGoal(other); }, false, true, false},
          Case{"failed the same night", [&] { goals.MarkGoalAsFailed(other); }, false, false, true},
          Case{"achieved", [&] { goals.MarkGoalAsAchieved(other); }, true, false, true}}) {
        SCOPED_TRACE(c.State);
        c.Reach();
        EXPECT_EQ(Pull<bool>(canvas, ACHIEVED), c.Achieved);
        EXPECT_EQ(Pull<bool>(canvas, ACTIVE), c.Active);
        EXPECT_EQ(Pull<bool>(canvas, FAILED), c.Failed);
        EXPECT_FALSE(Pull<bool>(canvas, UNSET)) << "an unset goal is in no list";
    }
    EXPECT_THAT(PullFailure<bool>(canvas, CONNECTED), ::testing::HasSubstr("GE_IsGoalActiveNode"));
    // The node has a single output, id 0, so id 1 is refused with the node's id in the text. The
    // check after it asks the right output for the wrong type.
    EXPECT_THAT(PullFailure<bool>(canvas, ACTIVE, 1),
                ::testing::HasSubstr("GE_IsGoalActiveNode doesn't have output of id 1"));
    EXPECT_THAT(PullFailure<int32_t>(canvas, ACTIVE),
                ::testing::HasSubstr("This output is of the type bool, not int"));
}

TEST_F(GoalGraphNodesTest, ValueNodesFailWithoutTheirManager) {
    // Loads the nodes but adds no manager to the scene. Loading has to succeed all the same,
    // because the managers are looked up at the pull.
    TestGraph graph;
    graph.Add("IsGoalActiveNode", "GE_IsGoalActiveNode", {{"Goal", "CNE_Goal", true}},
              {{"Is Active", "Bool"}});
    graph.Add("GetGlobalStatNode", "GE_GetGlobaStatNode", {}, {{"Value", "Int"}});
    graph.Add("GetMissionsWithAllMedalsCountNode", "GE_GetMissionsWithAllMedalsCountNode", {},
              {{"Value", "Int"}});
    graph.Add("TestEntriesNode", "GE_TestEntriesNode", {}, {{"Output", "CNE_List"}});
    graph.Add("ExpeditionCountNode", "GE_ExpeditionCountNode", {}, {{"Output", "Int"}});
    graph.Add("GetYesNoStatsNode", "GE_GetYesNoStatsNode", {{"Yes/No", "Bool"}}, {{"Result", "Int"}});
    graph.Add("IsGameFinishedNode", "GE_IsGameFinishedNode", {},
              {{"Is Finished", "Bool"}, {"Is Won", "Bool"}});
    Load(Json::array({graph.Canvas("Goal", "no_managers")}));
    auto& canvas = Canvas("no_managers");

    EXPECT_THAT(PullFailure<bool>(canvas, 0), ::testing::HasSubstr("No GoalManager in scene!"));
    // Asks for a NodeValue because these outputs differ in type (ints, a list and a bool). With a
    // fixed type, some nodes could fail on the type rather than on the missing manager. Node 0 is
    // checked apart, since its message is worded differently.
    for (int node = 1; node <= 6; ++node) {
        SCOPED_TRACE(node);
        EXPECT_THAT(PullFailure<NodeValue>(canvas, node), ::testing::HasSubstr("but there is none"));
    }
}

TEST_F(GoalGraphNodesTest, IsGameFinishedReadsTheEndGameRecordAtThePull) {
    TestGraph graph;
    graph.Add("IsGameFinishedNode", "GE_IsGameFinishedNode", {},
              {{"Is Finished", "Bool"}, {"Is Won", "Bool"}});
    Load(Json::array({graph.Canvas("Goal", "finished")}));
    auto& canvas = Canvas("finished");
    auto& data = Asset<EndGameData>("end_game");
    EndGameManagerSettings settings;
    settings.Data = &data;
    // The manager and the test hold the same EndGameData, so the changes made below are seen by
    // the node with no engine step in between.
    Scene().CreateObject("EndGame").AddComponent<EndGameManager>(std::move(settings));

    EXPECT_FALSE(Pull<bool>(canvas, 0, IsGameFinishedNode::IS_FINISHED_OUTPUT_INDEX));
    // Each flag is changed between two pulls, so an answer kept from the first pull would fail.
    // With ShouldEndGame alone the game is finished but not won; the second output follows
    // IsGameWon.
    data.RuntimeData().ShouldEndGame = true;
    EXPECT_TRUE(Pull<bool>(canvas, 0, IsGameFinishedNode::IS_FINISHED_OUTPUT_INDEX));
    EXPECT_FALSE(Pull<bool>(canvas, 0, IsGameFinishedNode::IS_WON_OUTPUT_INDEX));
    data.RuntimeData().IsGameWon = true;
    EXPECT_TRUE(Pull<bool>(canvas, 0, IsGameFinishedNode::IS_WON_OUTPUT_INDEX));
    EXPECT_THAT(PullFailure<int32_t>(canvas, 0),
                ::testing::HasSubstr("This output is of the type bool, not int"));
    // The outputs are ids 0 and 1, so 2 is the first id past the end.
    EXPECT_THAT(PullFailure<bool>(canvas, 0, 2),
                ::testing::HasSubstr("GE_IsGameFinishedNode doesn't have output of id 2"));
}

// Lifetime figures.

TEST_F(GoalGraphNodesTest, GlobalStatKeysPickCountersAndListLengths) {
    TestGraph graph;
    // Makes nodes 0 to 5, one per key. Keys 0 and 7 pick plain counters, 30 and 36 pick lists
    // whose length is the answer, and the last two lie outside the keys.
    for (const int key : {0, 7, 30, 36, 37, -1})
        graph.Add("GetGlobalStatNode", "GE_GetGlobaStatNode", {}, {{"Value", "Int"}}, {{"_key", key}});
    Load(Json::array({graph.Canvas("Goal", "global_stats_graph")}));
    auto& canvas = Canvas("global_stats_graph");
    AddJournal();
    auto& lifetime = Asset<GlobalStats>("global_stats");
    lifetime.AddData(G::SURVIVED_DAYS, 4);
    lifetime.AddData(G::EXPEDITIONS_MADE, 9);
    // The knife goes in twice but counts once: three additions leave two distinct ids, the 2
    // expected from node 2.
    for (const char* item : {"item_knife", "item_soup", "item_knife"})
        lifetime.AddDataToList(G::SCAVENGED_ITEMS_IDS, item);
    lifetime.AddDataToList(G::PIPKIN_ENDINGS, "ending_a");

    EXPECT_EQ(Pull<int32_t>(canvas, 0), 4) << "SurvivedDays";
    EXPECT_EQ(Pull<int32_t>(canvas, 1), 9) << "ExpeditionsMade";
    EXPECT_EQ(Pull<int32_t>(canvas, 2), 2) << "distinct scavenged item ids";
    EXPECT_EQ(Pull<int32_t>(canvas, 3), 1) << "PipkinEndings";
    // With 37 keys the valid range is 0 to 36, so 37 is the first key past the end and -1 the last
    // one before the start.
    for (const int node : {4, 5}) {
        EXPECT_THAT(PullFailure<int32_t>(canvas, node),
                    ::testing::HasSubstr("out of range of the 37 lifetime keys"));
    }
}

TEST_F(GoalGraphNodesTest, MissionCountsTellAllMedalsFromAnyMedalAndAMissionWithoutMedalsCountsForAll) {
    TestGraph graph;
    graph.Add("GetMissionsWithAllMedalsCountNode", "GE_GetMissionsWithAllMedalsCountNode", {},
              {{"Value", "Int"}});
    graph.Add("GetMissionsWithAnyMedalsCountNode", "GE_GetMissionsWithAnyMedalsCountNode", {},
              {{"Value", "Int"}});
    // One and Two both ask for goal_other, and medals are kept per mission: unlocking it in One
    // must not count for Two. Two also needs goal_second, so that it can have one medal and still
    // not all.
    const Json medal = {{"Goal", "goal_other"}, {"Medal", "medal_star"}};
    const Json second = {{"Goal", "goal_second"}, {"Medal", "medal_star"}};
    Load(Json::array({
        graph.Canvas("Goal", "missions_graph"),
        {{"type", "Goal"}, {"guid", "goal_second"}, {"name", "goal_second"}},
        {{"type", "Medal"}, {"guid", "medal_star"}, {"name", "Star"}},
        {{"type", "Mission"}, {"guid", "ms_none"}, {"name", "None"}},
        {{"type", "Mission"}, {"guid", "ms_one"}, {"name", "One"}, {"_goals", Json::array({medal})}},
        {{"type", "Mission"}, {"guid", "ms_two"}, {"name", "Two"}, {"_goals", Json::array({medal, second})}},
        {{"type", "MissionList"},
         {"guid", "missions"},
         {"name", "Missions"},
         {"_missions", {"ms_none", "ms_one", "ms_two"}}},
        {{"type", "MissionManagerData"},
         {"guid", "mmd"},
         {"name", "MissionManagerData"},
         {"_missionsLists", {"missions"}}},
    }));
    auto& canvas = Canvas("missions_graph");
    // The manager is given only the data asset; that names the mission list, which names the three
    // missions. The step gives it a frame before the counts are pulled.
    Scene().CreateObject("Missions").AddComponent<MissionManager>(&Asset<MissionManagerData>("mmd"), nullptr);
    _engine.Step(platform::Time::FIXED_STEP_SECONDS);

    struct Case {
        const char* Unlocked;
        const char* Mission;
        int32_t All, Any;
    };
    // Unlocks add up from row to row. At first None alone has all of its medals, as it has none to
    // miss, giving 1 and 0. One's only medal makes it 2 and 1. Two's first of two medals raises
    // just the second count, giving 2 and 2.
    for (const Case& c : {Case{"nothing", nullptr, 1, 0}, Case{"the one medal of One", "ms_one", 2, 1},
                          Case{"one of Two's two medals", "ms_two", 2, 2}}) {
        SCOPED_TRACE(c.Unlocked);
        if (c.Mission) Asset<Mission>(c.Mission).UnlockMedal(Asset<Goal>("goal_other"));
        EXPECT_EQ(Pull<int32_t>(canvas, 0), c.All);
        EXPECT_EQ(Pull<int32_t>(canvas, 1), c.Any);
    }
}

// Achievement nodes.

Json AchievementGraph() {
    // Tests address these nodes by plain numbers, so new nodes belong at the end.
    TestGraph graph;
    // 0-2: progress unconnected, maximum left at 0.
    graph.Add("ProgressAchievementNode", "GE_ProgressAchievementNode", {FLOW_IN, {"Progress", "Int"}},
              {FLOW_OUT}, {{"_achievement", "achievement_a"}});
    const int progress =
        graph.Add("TestProgressNode", "TEST_ProgressNode", {}, {{"Value", "Int"}}, {{"_value", 7}});
    graph.Add("TestEndNode", "TEST_EndNode", {FLOW_IN});
    // Link takes the source node and its output, then the target node and its input. Nodes 0, 3
    // and 4 all run into the end node at 2, which therefore counts their completed runs together.
    graph.Link(0, 0, 2, 0);
    // 3: 7 of 12, pulled from the test node.
    graph.Add("ProgressAchievementNode", "GE_ProgressAchievementNode", {FLOW_IN, {"Progress", "Int"}},
              {FLOW_OUT}, {{"_achievement", "achievement_a"}, {"_maxValue", 12}});
    // Input 1 is "Progress"; input 0 is the flow. This is the only link that pulls from the test
    // node, so ProgressPulls counts the runs of node 3.
    graph.Link(progress, 0, 3, 1);
    graph.Link(3, 0, 2, 0);
    // 4: unlock.
    graph.Add("UnlockAchievementNode", "GE_UnlockAchievementNode", {FLOW_IN}, {FLOW_OUT},
              {{"_achievement", "achievement_a"}});
    graph.Link(4, 0, 2, 0);
    // 5: no achievement; 6: "Out" not connected.
    graph.Add("UnlockAchievementNode", "GE_UnlockAchievementNode", {FLOW_IN}, {FLOW_OUT});
    graph.Add("UnlockAchievementNode", "GE_UnlockAchievementNode", {FLOW_IN}, {FLOW_OUT},
              {{"_achievement", "achievement_a"}});
    return graph.Canvas("Goal", "achievement_graph");
}

std::vector<float> ReportedProgress(const platform::LocalAchievementService& service) {
    std::vector<float> reports;
    // Keeps the order of the reports and passes over other kinds of service calls, so tests can
    // compare progress alone.
    for (const auto& call : service.Calls())
        if (call.CallKind == platform::AchievementServiceCall::Kind::ReportProgress)
            reports.push_back(call.Progress);
    return reports;
}

TEST_F(GoalGraphNodesTest, ProgressWithMaximumZeroCompletesAtOnceAndLaterRunsOnlyPullAndGoOn) {
    Load(Json::array({AchievementGraph()}));
    auto& canvas = Canvas("achievement_graph");
    auto& achievement = Asset<Achievement>("achievement_a");

    // Unconnected progress is 0 and the maximum is 0, so 0 of 0 already counts as complete. The
    // report carries the progress figure 0, not 100.
    NodeAt(canvas, 0).ExecuteWithErrorHandling(canvas);
    EXPECT_TRUE(achievement.IsAchieved());
    EXPECT_THAT(ReportedProgress(_service.Service()), ::testing::ElementsAre(0.0f));

    // The achievement is already done, so neither run may report again, yet both still continue to
    // the end node: together with the first run that makes 3. Node 3 pulls its input all the same,
    // hence one pull.
    NodeAt(canvas, 3).ExecuteWithErrorHandling(canvas);
    NodeAt(canvas, 4).ExecuteWithErrorHandling(canvas);
    EXPECT_EQ(ProgressPulls, 1) << "pulled although the achievement is done";
    EXPECT_EQ(EndsReached, 3);
    EXPECT_EQ(ReportedProgress(_service.Service()).size(), 1u) << "never reported again";
}

TEST_F(GoalGraphNodesTest, ProgressBelowItsMaximumReportsNothingAndUnlockReportsCompletion) {
    Load(Json::array({AchievementGraph()}));
    auto& canvas = Canvas("achievement_graph");
    auto& achievement = Asset<Achievement>("achievement_a");

    // 7 is below the maximum of 12, so the achievement stays open and the service hears nothing,
    // not even of partial progress. The flow still goes on, which is one of the two ends counted
    // below.
    NodeAt(canvas, 3).ExecuteWithErrorHandling(canvas);
    EXPECT_FALSE(achievement.IsAchieved()) << "7 of 12";
    EXPECT_TRUE(ReportedProgress(_service.Service()).empty());

    NodeAt(canvas, 4).ExecuteWithErrorHandling(canvas);
    EXPECT_TRUE(achievement.IsAchieved());
    EXPECT_THAT(ReportedProgress(_service.Service()), ::testing::ElementsAre(100.0f));
    EXPECT_EQ(EndsReached, 2);
}

TEST_F(GoalGraphNodesTest, AchievementNodesFailWithoutAchievementBeforeAndWithoutOutAfterTheCall) {
    Load(Json::array({AchievementGraph()}));
    auto& canvas = Canvas("achievement_graph");

    // The missing achievement is noticed before anything reaches the service, so its call record
    // stays empty.
    EXPECT_THAT(RunFailure(canvas, 5), ::testing::HasSubstr("Achievement has not been set."));
    EXPECT_TRUE(_service.Service().Calls().empty());

    // Here the order is the other way round: the unlock is carried out first and the missing "Out"
    // connection is found only afterwards. The exception doesn't take the unlock back.
    EXPECT_THAT(RunFailure(canvas, 6), ::testing::HasSubstr("GE_UnlockAchievementNode"));
    EXPECT_TRUE(Asset<Achievement>("achievement_a").IsAchieved()) << "the call stands";
    EXPECT_THAT(ReportedProgress(_service.Service()), ::testing::ElementsAre(100.0f));
}

// Journal sources, filters and counts.

// Sources 0-5; then the filters, each fed from the source named.
struct JournalGraph {
    static constexpr int TESTS_OLD = 0, STATUS = 1, CRAFTING = 2, SYSTEMS = 3, EXPEDITIONS = 4, TESTS = 5;
    static constexpr int STATUS_A = 6, GAINED_AFTER_A = 7, GAINED_TRUE = 8, STATUS_UNSET = 9;
    static constexpr int UPGRADES = 10, SYSTEM_UPGRADES = 11, DEFAULT_SUCCESS = 12, SUCCESS_CONNECTED = 13;
    static constexpr int TEST_STRENGTH = 14, TEST_PASSED = 15, STATUS_COUNT = 16, ADD_TO_SOURCE = 17;
    static constexpr int UNCONNECTED_FILTER = 18;

    static Json Make() {
        TestGraph graph;
        // A second source for the test entries: its pull must give the very list that the source
        // at TESTS gives, though class and output name differ.
        graph.Add("AttributesEntiresNode", "QE_AttributesEntriesNode", {}, {{"List", "CNE_List"}});
        graph.Add("CharacterStatusChangeEntriesNode", "GE_CharacterStatusChangeEntriesNode", {},
                  {{"Output", "CNE_List"}});
        graph.Add("CraftingEntriesNode", "GE_CraftingEntriesNode", {}, {{"Output", "CNE_List"}});
        graph.Add("ShipSystemEntriesNode", "GE_ShipSystemEntriesNode", {}, {{"Output", "CNE_List"}});
        graph.Add("ExpeditionEntriesNode", "GE_ExpeditionEntriesNode", {}, {{"Entries", "CNE_List"}});
        graph.Add("TestEntriesNode", "GE_TestEntriesNode", {}, {{"Output", "CNE_List"}});

        const P statusList{"Status Changes List", "CNE_List"};
        graph.Add("FilterStatusNode", "GE_FilterStatusNode",
                  {statusList, {"Filter for status", "CharacterStatusConnection"}}, {LIST_OUT},
                  {{"_filterForStatus", "status_a"}});
        graph.Link(STATUS, 0, STATUS_A, 0);
        // The Bool criterion is neither set nor connected, so the default decides: gained entries
        // are kept. Being fed by STATUS_A, it sees only entries that already passed the status
        // filter.
        graph.Add("FilterStatusGainedNode", "GE_FilterStatusGainedNode",
                  {statusList, {"Filter for status gained", "Bool"}}, {LIST_OUT});
        graph.Link(STATUS_A, 0, GAINED_AFTER_A, 0);
        graph.Add("FilterStatusGainedNode", "GE_FilterStatusGainedNode",
                  {statusList, {"Filter for status gained", "Bool"}}, {LIST_OUT});
        // Has a list but no status to filter for. That is accepted while the list is empty and
        // fails once there is an entry to compare.
        graph.Add("FilterStatusNode", "GE_FilterStatusNode",
                  {statusList, {"Filter for status", "CharacterStatusConnection"}}, {LIST_OUT});
        graph.Link(STATUS, 0, STATUS_UNSET, 0);

        // The tests expect 4 to keep UPGRADE entries. The ship system filter below uses the same
        // number on a list of another entry kind.
        graph.Add("FilterCraftingOperationNode", "GE_FilterCraftingOperationNode",
                  {{"Crafing stats entry", "CNE_List"}}, {LIST_OUT}, {{"_operation", 4}});
        graph.Link(CRAFTING, 0, UPGRADES, 0);
        graph.Add("FilterShipSystemOperationNode", "GE_FilterShipSystemOperationNode",
                  {{"Ship system stats entry", "CNE_List"}}, {LIST_OUT}, {{"_operation", 4}});
        graph.Link(SYSTEMS, 0, SYSTEM_UPGRADES, 0);
        // "_isSuccessful" is left out, and a node in that state keeps the failed expeditions,
        // unlike the status and test filters, whose unset criterion is true.
        graph.Add("FilterSuccessfulExpeditionsNode", "GE_FilterSuccessfulExpeditionsNode",
                  {{"Expeditions Entries", "CNE_List"}, {"Is Successfull", "Bool"}}, {LIST_OUT});
        graph.Link(EXPEDITIONS, 0, DEFAULT_SUCCESS, 0);
        graph.Add("FilterSuccessfulExpeditionsNode", "GE_FilterSuccessfulExpeditionsNode",
                  {{"Expeditions Entries", "CNE_List"}, {"Is Successfull", "Bool"}}, {LIST_OUT});
        // Fed by another filter of the same kind with the same default, so it must keep all that
        // the first one kept.
        graph.Link(DEFAULT_SUCCESS, 0, SUCCESS_CONNECTED, 0);

        graph.Add("FilterTestStatNode", "GE_FilterTestStatNode",
                  {{"Test List", "CNE_List"}, {"Filter for stat", "Attributes"}}, {LIST_OUT},
                  {{"_characterAttribute", "attr_str"}});
        graph.Link(TESTS, 0, TEST_STRENGTH, 0);
        // Second link of a chain: Strength tests first, then the passed ones among them, as the
        // criterion is true when unset.
        graph.Add("FilterTestSuccessfulNode", "GE_FilterTestSuccessfulNode",
                  {{"Test List", "CNE_List"}, {"Filter for passed", "Bool"}}, {LIST_OUT});
        graph.Link(TEST_STRENGTH, 0, TEST_PASSED, 0);

        // Counts a filtered list rather than a source, so the result shows that a filter's output
        // is usable as an ordinary list.
        graph.Add("CountNode", "QE_CountNode", {LIST_IN}, {{"Count", "Int"}});
        graph.Link(STATUS_A, 0, STATUS_COUNT, 0);
        graph.Add("AddToListNode", "QE_AddToListListNode",
                  {{"Add to list", "Flow", true}, LIST_IN, {"Item to add", "Object"}},
                  {FLOW_OUT, {"List with addition", "CNE_List"}});
        // The list to extend is the journal's own. The item is that same list, which serves merely
        // to fill the Object input; the addition has to be refused because the target is
        // read-only.
        graph.Link(STATUS, 0, ADD_TO_SOURCE, 1);
        graph.Link(STATUS, 0, ADD_TO_SOURCE, 2);
        // Has its criterion but no list, to check that a missing input is reported and not taken
        // for an empty list.
        graph.Add("FilterStatusNode", "GE_FilterStatusNode",
                  {statusList, {"Filter for status", "CharacterStatusConnection"}}, {LIST_OUT},
                  {{"_filterForStatus", "status_a"}});
        // Behind the add node, so EndsReached shows whether the flow went on after the refused
        // addition.
        const int end = graph.Add("TestEndNode", "TEST_EndNode", {FLOW_IN});
        graph.Link(ADD_TO_SOURCE, 0, end, 0);
        return graph.Canvas("Goal", "journal_graph");
    }
};

using J = JournalGraph;

TEST_F(GoalGraphNodesTest, SourcesHandOutTheJournalsOwnReadOnlyListsAndAnEmptyJournalFiltersToEmpty) {
    Load(Json::array({J::Make()}));
    auto& canvas = Canvas("journal_graph");
    auto& journal = AddJournal();

    for (const int source : {J::TESTS_OLD, J::STATUS, J::CRAFTING, J::SYSTEMS, J::EXPEDITIONS, J::TESTS}) {
        SCOPED_TRACE(source);
        const auto list = Pull<std::shared_ptr<NodeList>>(canvas, source);
        // Compares shared pointers, not contents: a source hands out one lasting list, whereas a
        // filter builds a new one at each pull.
        EXPECT_EQ(list, Pull<std::shared_ptr<NodeList>>(canvas, source)) << "the same object at every pull";
        EXPECT_EQ(list->Count(), 0u);
        EXPECT_TRUE(list->IsReadOnly());
        EXPECT_THAT(PullFailure<bool>(canvas, source), ::testing::HasSubstr("not bool"));
    }
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>(canvas, J::TESTS_OLD),
              Pull<std::shared_ptr<NodeList>>(canvas, J::TESTS));
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>(canvas, J::STATUS), journal.StatusChangeList());
    // STATUS_UNSET belongs here as well: with no entry to compare, its missing status goes
    // unnoticed and the result is just empty.
    for (const int filter : {J::STATUS_A, J::GAINED_AFTER_A, J::UPGRADES, J::SYSTEM_UPGRADES,
                             J::DEFAULT_SUCCESS, J::TEST_PASSED, J::STATUS_UNSET}) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(Pull<std::shared_ptr<NodeList>>(canvas, filter)->Count(), 0u);
    }
    EXPECT_EQ(Pull<int32_t>(canvas, J::STATUS_COUNT), 0);

    // The journal is a saved record: graphs may not change it.
    journal.AddCharacterStatusChangeStatsEntry(StatusChange("status_a", true, "char_ada"));
    // Three things must hold after the refusal: the node fails, the journal still has its single
    // entry, and the flow doesn't reach the end node.
    EXPECT_THAT(RunFailure(canvas, J::ADD_TO_SOURCE), ::testing::HasSubstr("read-only"));
    EXPECT_EQ(journal.CharacterStatusChangeStatsEntries().size(), 1u);
    EXPECT_EQ(EndsReached, 0);
}

TEST_F(GoalGraphNodesTest, StatusFiltersKeepTheJournalsEntriesInOrderAndChain) {
    Load(Json::array({J::Make()}));
    auto& canvas = Canvas("journal_graph");
    auto& journal = AddJournal();
    // The entries differ so that each filter has something to drop: the status filter drops Bo's,
    // and the gained filter after it drops Cy's, which leaves Ada's alone.
    journal.AddCharacterStatusChangeStatsEntry(StatusChange("status_a", true, "char_ada"));
    journal.AddCharacterStatusChangeStatsEntry(StatusChange("status_b", false, "char_bo"));
    journal.AddCharacterStatusChangeStatsEntry(StatusChange("status_a", false, "char_cy"));
    // A reference into the journal, not a copy, so it follows later changes; after ResetData it
    // reads as empty.
    const auto& own = journal.CharacterStatusChangeStatsEntries();

    const auto first = Pull<std::shared_ptr<NodeList>>(canvas, J::STATUS_A);
    // Addresses are compared, so copies with equal fields would fail. Entries 0 and 2 keep the
    // journal's order.
    EXPECT_THAT(EntriesOf<CharacterStatusChangeStatsEntry>(first), ::testing::ElementsAre(&own[0], &own[2]));
    EXPECT_NE(first, Pull<std::shared_ptr<NodeList>>(canvas, J::STATUS_A)) << "a new list at every pull";
    EXPECT_THAT(EntriesOf<CharacterStatusChangeStatsEntry>(
                    Pull<std::shared_ptr<NodeList>>(canvas, J::GAINED_AFTER_A)),
                ::testing::ElementsAre(&own[0]));
    EXPECT_EQ(Pull<int32_t>(canvas, J::STATUS_COUNT), 2);
    // The gained filter logs each entry it looks at, here 0 and 2, then the one it adds and the
    // final count of 1. The log holds other lines too, so only inclusion is checked, in any order.
    // The wording and "True"/"False" are part of the expectation.
    EXPECT_THAT(_log.Texts(platform::LogLevel::Info),
                ::testing::IsSupersetOf({"Entry status change day 0, status gained: True, filter for "
                                         "status gained: True",
                                         "Entry status change day 0, status gained: False, filter for "
                                         "status gained: True",
                                         "Adding entry to filtered list", "Filtered list count: 1"}));

    // A filtered list holds its entries after the journal lets them go.
    journal.ResetData();
    // The journal has let go of its entries, but the list pulled earlier shares their ownership,
    // so Cy's entry can still be read at index 1.
    EXPECT_EQ(own.size(), 0u);
    EXPECT_EQ(EntriesOf<CharacterStatusChangeStatsEntry>(first).at(1)->CharacterId, "char_cy");

    // The reset emptied the list, and the missing status fails only when there is an entry to
    // compare, so one is added first.
    journal.AddCharacterStatusChangeStatsEntry(StatusChange("status_b", true, "char_dee"));
    EXPECT_THAT(PullFailure<NodeValue>(canvas, J::STATUS_UNSET),
                ::testing::HasSubstr("a status to filter for"));
    EXPECT_THAT(PullFailure<NodeValue>(canvas, J::UNCONNECTED_FILTER),
                ::testing::HasSubstr("a list to filter"));
}

TEST_F(GoalGraphNodesTest, WrongKindListsFailPerFilterFamily) {
    Load(Json::array({J::Make()}));
    auto& canvas = Canvas("journal_graph");
    auto& journal = AddJournal();
    // Every filter fed from a source of another kind: status from crafting, test
    // from status, operations from tests and expeditions, expeditions from status.
    TestGraph graph;
    // A second graph with its own sources, so these local indexes have nothing to do with the J
    // constants. Both graphs read the same journal.
    const int crafting =
        graph.Add("CraftingEntriesNode", "GE_CraftingEntriesNode", {}, {{"Output", "CNE_List"}});
    const int status = graph.Add("CharacterStatusChangeEntriesNode", "GE_CharacterStatusChangeEntriesNode",
                                 {}, {{"Output", "CNE_List"}});
    const int tests = graph.Add("TestEntriesNode", "GE_TestEntriesNode", {}, {{"Output", "CNE_List"}});
    const P list{"List", "CNE_List"};
    // ChecksEachElement splits the filters in two families. Those with true take any list and cast
    // entry by entry, so a list of the wrong kind fails only once it holds something. The others
    // check the kind of the list itself and fail even when it is empty.
    struct Filter {
        const char* Class;
        const char* Id;
        int Source;
        bool ChecksEachElement;
    };
    const std::vector<Filter> filters = {
        {"FilterStatusGainedNode", "GE_FilterStatusGainedNode", crafting, true},
        {"FilterTestSuccessfulNode", "GE_FilterTestSuccessfulNode", status, true},
        {"FilterCraftingOperationNode", "GE_FilterCraftingOperationNode", tests, false},
        {"FilterShipSystemOperationNode", "GE_FilterShipSystemOperationNode", crafting, false},
        {"FilterSuccessfulExpeditionsNode", "GE_FilterSuccessfulExpeditionsNode", status, false},
        {"FilterDestinationExpeditionNode", "GE_FilterDestinationExpeditionNode", crafting, false},
    };
    std::vector<int> nodes;
    for (const auto& filter : filters) {
        nodes.push_back(graph.Add(filter.Class, filter.Id,
                                  {list, {"Criterion", "Bool"}, {"Destination", "ExpeditionDestination"}},
                                  {LIST_OUT}));
        graph.Link(filter.Source, 0, nodes.back(), 0);
    }
    TempFolder more;
    TestGraph::Write(more / "wrong.json", Json::array({graph.Canvas("Goal", "wrong_kinds")}));
    // Loads a second folder into the same database, next to the assets from Load.
    _database.LoadFolder(more.Path());
    auto& wrong = Canvas("wrong_kinds");

    // First pass, with the journal still empty: here the two families part, one giving an empty
    // result and the other a failure.
    for (size_t i = 0; i < filters.size(); ++i) {
        SCOPED_TRACE(filters[i].Class);
        if (filters[i].ChecksEachElement)
            EXPECT_EQ(Pull<std::shared_ptr<NodeList>>(wrong, nodes[i])->Count(), 0u)
                << "an empty list of another kind";
        else
            EXPECT_THAT(PullFailure<NodeValue>(wrong, nodes[i]),
                        ::testing::HasSubstr("This output is of the type"));
    }
    // Gives each of the three sources used above an entry, so the filters that cast by element now
    // meet one of the wrong kind.
    journal.AddCraftingStatsEntry(Crafting("item_pipe", EPlannedCraftingAction::CRAFT));
    journal.AddCharacterStatusChangeStatsEntry(StatusChange("status_a", true, "char_ada"));
    journal.AddTestStatsEntry(TestEntry("attr_str", true, "char_ada"));
    for (size_t i = 0; i < filters.size(); ++i) {
        SCOPED_TRACE(filters[i].Class);
        // Now every filter fails, but with a different text per family: a failed cast of the
        // entry, or the wrong type of the list as before.
        EXPECT_THAT(PullFailure<NodeValue>(wrong, nodes[i]),
                    ::testing::HasSubstr(filters[i].ChecksEachElement ? "Unable to cast object"
                                                                      : "This output is of the type"));
    }
    (void)canvas;
}

TEST_F(GoalGraphNodesTest, OperationExpeditionAndTestFiltersKeepTheirCriterion) {
    Load(Json::array({J::Make()}));
    auto& canvas = Canvas("journal_graph");
    auto& journal = AddJournal();
    // Upgrades stand at 0 and 2 with another action between them, so the result shows both the
    // selection and the order.
    journal.AddCraftingStatsEntry(Crafting("item_pipe", EPlannedCraftingAction::UPGRADE));
    journal.AddCraftingStatsEntry(Crafting("item_sock", EPlannedCraftingAction::CRAFT));
    journal.AddCraftingStatsEntry(Crafting("item_gel", EPlannedCraftingAction::UPGRADE));
    ShipSystemUpgradeStatsEntry repair;
    repair.ShipSystemId = "system_scanner";
    // The only ship system entry is a repair, while the filter is set to upgrades, hence the count
    // of 0 below.
    repair.Action = EPlannedCraftingAction::REPAIR;
    journal.AddSystemUpgradeStatsEntry(repair);
    journal.AddExpeditionStatsEntry(Expedition("dst_a", true, "char_ada"));
    journal.AddExpeditionStatsEntry(Expedition("dst_b", false, "char_bo"));
    // Each dropped entry fails one condition only: the Agility test was passed, and the second
    // Strength test was not. Only entry 0 meets both filters of the chain.
    journal.AddTestStatsEntry(TestEntry("attr_str", true, "char_ada"));
    journal.AddTestStatsEntry(TestEntry("attr_agl", true, "char_bo"));
    journal.AddTestStatsEntry(TestEntry("attr_str", false, "char_cy"));

    const auto& crafted = journal.CraftingStatsEntries();
    EXPECT_THAT(EntriesOf<CraftingStatsEntry>(Pull<std::shared_ptr<NodeList>>(canvas, J::UPGRADES)),
                ::testing::ElementsAre(&crafted[0], &crafted[2]));
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>(canvas, J::SYSTEM_UPGRADES)->Count(), 0u);
    const auto& expeditions = journal.ExpeditionStatsEntries();
    EXPECT_THAT(EntriesOf<ExpeditionStatsEntry>(Pull<std::shared_ptr<NodeList>>(canvas, J::DEFAULT_SUCCESS)),
                ::testing::ElementsAre(&expeditions[1]))
        << "a new node keeps the failed expeditions";
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>(canvas, J::SUCCESS_CONNECTED)->Count(), 1u)
        << "expedition filters chain";
    const auto& tests = journal.TestStatsEntries();
    EXPECT_THAT(EntriesOf<TestStatsEntry>(Pull<std::shared_ptr<NodeList>>(canvas, J::TEST_PASSED)),
                ::testing::ElementsAre(&tests[0]));
}

TEST_F(GoalGraphNodesTest, LifetimeCountsReadTheirOwnSelectors) {
    TestGraph graph;
    // Nodes 0 to 3 count crafting operations by action; nodes 4 to 7 count expeditions by filter.
    // The order is that of the expected values below.
    for (const int action : {0, 1, 2, 3})
        graph.Add("CraftingOperationsCountNode", "GE_CraftingOperationsCountNode", {}, {{"Count", "Int"}},
                  {{"_action", action}});
    for (const int filter : {0, 1, 2, 7})
        graph.Add("ExpeditionCountNode", "GE_ExpeditionCountNode", {}, {{"Output", "Int"}},
                  {{"_expeditionFilter", filter}});
    Load(Json::array({graph.Canvas("Goal", "counts")}));
    auto& canvas = Canvas("counts");
    AddJournal();
    auto& lifetime = Asset<GlobalStats>("global_stats");
    // The figures are all different within each group, so a node that reads a neighbouring counter
    // is caught.
    lifetime.AddData(G::CRAFTED_ITEMS, 5);
    lifetime.AddData(G::RECYCLED_ITEMS, 7);
    lifetime.AddData(G::REPAIRED_ITEMS, 11);
    lifetime.AddData(G::UPGRADED_ITEMS, 13);
    lifetime.AddData(G::EXPEDITIONS_MADE, 5);
    lifetime.AddData(G::EXPEDITIONS_SUCCESSFUL, 3);

    // Action 3 gives 0 although 13 upgrades are on record. The expedition filters give all 5, the
    // 3 successful and the 5 - 3 = 2 others; 7 gives 2 as well, so a filter other than 0 or 1 is
    // treated like 2.
    const std::vector<int32_t> expected = {5, 7, 11, 0, 5, 3, 2, 2};
    for (size_t node = 0; node < expected.size(); ++node) {
        SCOPED_TRACE(node);
        EXPECT_EQ(Pull<int32_t>(canvas, static_cast<int>(node)), expected[node]);
    }
    EXPECT_THAT(PullFailure<float>(canvas, 0),
                ::testing::HasSubstr("This output is of the type int, not float"));
    // One more expedition makes the new count 6, which tells a fresh count from the 5 pulled
    // earlier. The pull fails on output id 1, yet ReturnedValue is 6: the node stores its count
    // before it checks the output.
    lifetime.AddData(G::EXPEDITIONS_MADE, 1);
    EXPECT_THAT(PullFailure<int32_t>(canvas, 4, 1), ::testing::HasSubstr("doesn't have output of id 1"));
    EXPECT_EQ(dynamic_cast<ExpeditionCountNode&>(NodeAt(canvas, 4)).ReturnedValue(), 6)
        << "counted before the check";
}

TEST_F(GoalGraphNodesTest, YesNoStatsCountTheChosenAnswer) {
    TestGraph graph;
    graph.Add("GetYesNoStatsNode", "GE_GetYesNoStatsNode", {{"Yes/No", "Bool"}}, {{"Result", "Int"}});
    // Node 0 leaves "_decision" out and counts the yes answers; this one counts the no answers.
    graph.Add("GetYesNoStatsNode", "GE_GetYesNoStatsNode", {{"Yes/No", "Bool"}}, {{"Result", "Int"}},
              {{"_decision", false}});
    const int connected =
        graph.Add("GetYesNoStatsNode", "GE_GetYesNoStatsNode", {{"Yes/No", "Bool"}}, {{"Result", "Int"}});
    // Feeds false to a node whose own field would mean yes. The result must be 1, the number of no
    // answers, and not 2.
    const int no = graph.Add("BoolNode", "EE_boolNode", {}, {{"Value", "Bool"}}, {{"_value", false}});
    graph.Link(no, 0, connected, 0);
    Load(Json::array({graph.Canvas("Goal", "yes_no_stats")}));
    auto& canvas = Canvas("yes_no_stats");
    auto& journal = AddJournal();
    // Two yes and one no: unequal numbers, so the two answers can't be mistaken for each other.
    for (const bool yes : {true, true, false}) {
        YesNoDecisionStatsEntry entry;
        entry.YesDecision = yes;
        journal.AddYesNoDecisionStatsEntry(entry);
    }

    EXPECT_EQ(Pull<int32_t>(canvas, 0), 2);
    EXPECT_EQ(Pull<int32_t>(canvas, 1), 1);
    EXPECT_EQ(Pull<int32_t>(canvas, connected), 1) << "the input overrides the field";
    EXPECT_THAT(PullFailure<int32_t>(canvas, 0, 1),
                ::testing::HasSubstr("GE_GetYesNoStatsNode doesn't have output of id 1"));
}

TEST_F(GoalGraphNodesTest,
       DestinationFilterKeepsOnePerDestinationWithUniquesAndTheDestinationsEntriesWithout) {
    TestGraph graph;
    const int source =
        graph.Add("ExpeditionEntriesNode", "GE_ExpeditionEntriesNode", {}, {{"Entries", "CNE_List"}});
    const std::vector<P> ports = {
        {"Expeditions", "CNE_List"}, {"Uniques", "Bool"}, {"Destination", "ExpeditionDestination"}};
    // Sets both criteria. "_uniques" wins: the destination is ignored, and the first entry of each
    // destination is kept.
    const int uniques = graph.Add("FilterDestinationExpeditionNode", "GE_FilterDestinationExpeditionNode",
                                  ports, {LIST_OUT}, {{"_uniques", true}, {"_destination", "destination_a"}});
    const int toA = graph.Add("FilterDestinationExpeditionNode", "GE_FilterDestinationExpeditionNode", ports,
                              {LIST_OUT}, {{"_destination", "destination_a"}});
    const int uniquesUnset =
        graph.Add("FilterDestinationExpeditionNode", "GE_FilterDestinationExpeditionNode", ports, {LIST_OUT},
                  {{"_uniques", true}});
    // Neither criterion is set, so this node has nothing to compare with and must fail once an
    // entry arrives.
    const int unset =
        graph.Add("FilterDestinationExpeditionNode", "GE_FilterDestinationExpeditionNode", ports, {LIST_OUT});
    // Chained after the successful-expeditions filter, whose result keeps the entry kind.
    const int successful = graph.Add("FilterSuccessfulExpeditionsNode", "GE_FilterSuccessfulExpeditionsNode",
                                     {{"Expeditions Entries", "CNE_List"}, {"Is Successfull", "Bool"}},
                                     {LIST_OUT}, {{"_isSuccessful", true}});
    const int successfulToA =
        graph.Add("FilterDestinationExpeditionNode", "GE_FilterDestinationExpeditionNode", ports, {LIST_OUT},
                  {{"_destination", "destination_a"}});
    // These five read the journal's list directly; only successfulToA reads the output of another
    // filter.
    for (const int filter : {uniques, toA, uniquesUnset, unset, successful})
        graph.Link(source, 0, filter, 0);
    graph.Link(successful, 0, successfulToA, 0);
    Load(Json::array({graph.Canvas("Goal", "destinations")}));
    auto& canvas = Canvas("destinations");
    auto& journal = AddJournal();
    // Pulled before any entry is added: the missing destination is no failure as long as the list
    // is empty.
    EXPECT_EQ(Pull<std::shared_ptr<NodeList>>(canvas, unset)->Count(), 0u) << "nothing to compare yet";
    journal.AddExpeditionStatsEntry(Expedition("dst_a", true, "char_ada"));
    journal.AddExpeditionStatsEntry(Expedition("dst_b", true, "char_bo"));
    // Repeats the first destination with another outcome, so it is dropped by uniques as a
    // duplicate, kept by the destination filter, and dropped again where the success filter comes
    // first.
    journal.AddExpeditionStatsEntry(Expedition("dst_a", false, "char_cy"));
    const auto& own = journal.ExpeditionStatsEntries();

    EXPECT_THAT(EntriesOf<ExpeditionStatsEntry>(Pull<std::shared_ptr<NodeList>>(canvas, uniques)),
                ::testing::ElementsAre(&own[0], &own[1]));
    EXPECT_THAT(EntriesOf<ExpeditionStatsEntry>(Pull<std::shared_ptr<NodeList>>(canvas, uniquesUnset)),
                ::testing::ElementsAre(&own[0], &own[1]))
        << "uniques need no destination";
    // Without uniques both entries for dst_a stay, 0 and 2, whatever their outcome. The filter's
    // field names the asset by guid, and the match is made with the id in its static data.
    EXPECT_THAT(EntriesOf<ExpeditionStatsEntry>(Pull<std::shared_ptr<NodeList>>(canvas, toA)),
                ::testing::ElementsAre(&own[0], &own[2]));
    // The success filter leaves 0 and 1, and of these only 0 went to dst_a.
    EXPECT_THAT(EntriesOf<ExpeditionStatsEntry>(Pull<std::shared_ptr<NodeList>>(canvas, successfulToA)),
                ::testing::ElementsAre(&own[0]));
    // The same node gave an empty list at the start of the test; now that there are entries, the
    // unset destination is reported.
    EXPECT_THAT(PullFailure<NodeValue>(canvas, unset), ::testing::HasSubstr("a destination to filter for"));
}

} // namespace

} // namespace quelvar::testing
