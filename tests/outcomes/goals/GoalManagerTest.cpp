/*
 * Drives a goal manager over fixture goals through adding, night evaluation, finishing, saving and
 * loading, and checks list order, order numbers, verdicts and log messages, together with the
 * medals and records of missions. One fixture has just the two managers in a scene; the other
 * builds on the survival event manager to follow which goal changes post a line and light the
 * glow. In both, goals and missions are assets of the fixture's database that the tests change in
 * place, so a test sees its own earlier calls in their state.
 */
#include "outcomes/goals/GoalManager.h"

#include "core/save/SaveEvent.h"
#include "core/save/SaveRegistration.h"
#include "graph/GraphRegistration.h"
#include "graph/model/NodeRegistry.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalRegistration.h"
#include "outcomes/goals/GoalsUpdateLocalization.h"
#include "outcomes/goals/IGoalsGlow.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"
#include "outcomes/stats/StatsRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "station/registry/RegistryRegistration.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/EventManagerFixture.h"
#include "survival/events/QuelvarEventManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace quelvar;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::filesystem::path GOALS = QUELVAR_FIXTURES_DIR "/outcomes/goals";

// The goals of tests/fixtures/outcomes/goals with a goal manager and a
// mission manager in a loaded scene, no crew and no report.
class GoalManagerTest : public ::testing::Test {
protected:
    // Types and node classes are registered before LoadFolder, which needs them to build the
    // assets. A step separates LoadScene from FindScene, and another follows the two components,
    // so a test body meets a goal manager that has already started its new game.
    GoalManagerTest() {
        RegisterSaveTypes(database);
        RegisterGraphTypes(database);
        RegisterRegistryTypes(database);
        RegisterStatsTypes(database);
        RegisterGoalTypes(database);
        RegisterGoalNodeClasses(NodeRegistry::Instance());
        database.LoadFolder(GOALS);
        engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Survival");
        Step();
        scene = engine.Scenes().FindScene("Survival");
        auto& managers = scene->CreateObject("Managers");
        missions = &managers.AddComponent<MissionManager>(&Data(), nullptr);
        // Only the save and the mission data are linked here. The links for day, terms, crew and
        // glow keep their defaults; GoalAnnouncementTest fills them.
        GoalManagerLinks links;
        links.Save = &Save();
        links.Missions = &Data();
        goals = &managers.AddComponent<GoalManager>(std::move(links));
        Step();
    }

    // Unloads the scenes first, while the assets that the managers point to still exist, and shuts
    // the database down afterwards.
    ~GoalManagerTest() override {
        engine.Scenes().UnloadAll();
        database.Shutdown();
    }

    void Step() { engine.Step(platform::Time::FIXED_STEP_SECONDS); }

    // Dereferences the lookup without a check, so the guid has to name an asset of the fixture
    // folder. The same goes for the helpers below.
    Goal& G(const std::string& guid) const { return *database.Find<Goal>(guid); }
    SaveEvent& Save() const { return *database.Find<SaveEvent>("save_goals"); }
    MissionManagerData& Data() const { return *database.Find<MissionManagerData>("mmd_main"); }
    Mission& M(const std::string& guid) const { return *database.Find<Mission>(guid); }

    std::vector<std::string> Names(const std::vector<Goal*>& list) const {
        std::vector<std::string> names;
        for (const auto* goal : list)
            names.push_back(goal->Name());
        return names;
    }

    // Declared first, so the sink exists before the database and the engine and is destroyed after
    // them. Messages from loading and starting are therefore captured too.
    platform::CapturingLogSink log;
    platform::AssetDatabase database;
    platform::Engine engine;
    platform::Scene* scene = nullptr;
    MissionManager* missions = nullptr;
    GoalManager* goals = nullptr;
};

// Loading collects content errors in a list instead of stopping, so a mistake in the fixture
// folder shows here and not just as odd results in other tests.
TEST_F(GoalManagerTest, FixtureLoadsClean) {
    EXPECT_THAT(database.Errors(), IsEmpty());
}

TEST_F(GoalManagerTest, EqualPrioritiesKeepTheirOrderAndTheNightRunsTheLowestFirst) {
    goals->AddActiveGoal(G("goal_first5"));
    goals->AddActiveGoal(G("goal_one"));
    goals->AddActiveGoal(G("goal_second5"));
    // Higher priorities stand in front and equal ones in the order they were added: goal_one was
    // added second but stands behind goal_second5. The night walks this queue from the back.
    EXPECT_THAT(Names(goals->GoalQueue()), ElementsAre("goal_first5", "goal_second5", "goal_one"));

    goals->EvaluteGoals();

    // All three achieve themselves in the walk; the newest achievement stands first.
    EXPECT_THAT(Names(goals->AchievedGoals()), ElementsAre("goal_first5", "goal_second5", "goal_one"));
    // Finishing renumbers a goal by its place among the achieved ones. The walk reaches goal_one
    // first, which gets 1, then goal_second5 with 2 and goal_first5 with 3.
    EXPECT_EQ(G("goal_one").Order(), 1);
    EXPECT_EQ(G("goal_first5").Order(), 3);
    EXPECT_THAT(goals->ActiveGoals(), IsEmpty());
    EXPECT_THAT(goals->GoalQueue(), IsEmpty());
}

TEST_F(GoalManagerTest, VerdictsOfOneNight) {
    goals->AddActiveGoal(G("goal_both"));
    goals->AddActiveGoal(G("goal_fail"));
    goals->AddActiveGoal(G("goal_pending"));

    goals->EvaluteGoals();

    // Achieved and failed at once counts as achieved; neither stays active.
    EXPECT_THAT(Names(goals->AchievedGoals()), ElementsAre("goal_both"));
    EXPECT_TRUE(G("goal_both").IsAchieved());
    // The failed list and the achieved flag are separate: a failed goal leaves the active list
    // without its flag being set.
    EXPECT_THAT(Names(goals->FailedGoals()), ElementsAre("goal_fail"));
    EXPECT_FALSE(G("goal_fail").IsAchieved());
    // A goal that reaches no verdict stays active and can be evaluated again on a later night.
    EXPECT_THAT(Names(goals->ActiveGoals()), ElementsAre("goal_pending"));
}

TEST_F(GoalManagerTest, AFailingGoalIsLoggedAndTheOthersStillRun) {
    // The broken goal has the lowest priority, so it runs first.
    goals->AddActiveGoal(G("goal_first5"));
    goals->AddActiveGoal(G("goal_broken"));

    goals->EvaluteGoals();

    // Marked before its graph failed, and the goal after it ran too.
    EXPECT_THAT(Names(goals->AchievedGoals()), ElementsAre("goal_first5", "goal_broken"));
    // The sink has been listening since before the fixture loaded, so a single error in total also
    // means that loading and starting logged none.
    const auto errors = log.Texts(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Goal goal_broken failed in the night's evaluation"));
    EXPECT_THAT(errors[0], HasSubstr("The 0 output is not connected in GE_GoalEvaluationNode"));
}

TEST_F(GoalManagerTest, FinishingTwiceKeepsOneEntryAndAddingAgainNumbersAnew) {
    auto& goal = G("goal_pending");
    goals->AddActiveGoal(goal);
    goals->MarkGoalAsAchieved(goal);
    // An achieved goal may be added again. It then stands in both the active and the achieved list
    // until it is finished once more.
    goals->AddActiveGoal(goal);
    EXPECT_EQ(goal.Order(), 1);
    EXPECT_TRUE(goals->IsGoalActive(goal));
    EXPECT_TRUE(goals->IsGoalAchieved(goal));

    goals->MarkGoalAsAchieved(goal);

    EXPECT_THAT(Names(goals->AchievedGoals()), ElementsAre("goal_pending"));
    EXPECT_FALSE(goals->IsGoalActive(goal));
    EXPECT_THAT(goals->GoalQueue(), IsEmpty());
    // The counter grows with each add and finishing leaves it alone: the first add took 0, the
    // second took 1, and the next would take 2.
    EXPECT_EQ(goals->Counter(), 2);
}

TEST_F(GoalManagerTest, AGoalWithoutStartNodeRunsNothing) {
    // The log already holds messages from the fixture's start, so the test compares counts and
    // does not expect an empty log.
    const auto before = log.Entries().size();
    G("goal_empty").ExecuteStart();
    EXPECT_EQ(log.Entries().size(), before);
}

// The warning checked here comes from the fixture's own start; the test body changes nothing.
TEST_F(GoalManagerTest, NoCurrentMissionStartsNoMissionGoals) {
    // A fresh save version leaves no current mission until the menu sets one.
    EXPECT_EQ(Data().CurrentMission(), nullptr);
    EXPECT_THAT(goals->ActiveGoals(), IsEmpty());
    EXPECT_THAT(
        log.Texts(platform::LogLevel::Warning),
        ::testing::Contains(HasSubstr("No current mission: the new game starts without mission goals")));
}

TEST_F(GoalManagerTest, SavedListsComeBackThroughTheReferenceList) {
    goals->AddActiveGoal(G("goal_pending"));
    goals->AddActiveGoal(G("goal_one"));
    goals->MarkGoalAsAchieved(G("goal_one"));
    goals->AddActiveGoal(G("goal_fail"));
    goals->MarkGoalAsFailed(G("goal_fail"));
    auto record = nlohmann::ordered_json::parse(goals->Serialize());
    // The three adds took 0, 1 and 2 and left the counter at 3. Finishing then renumbered within
    // each list, which is why goal_fail is saved with 1 and not with the 2 it was added with.
    // Using ordered_json keeps the saved key order, so the whole text can be compared.
    EXPECT_EQ(record.dump(),
              R"({"ActiveGoals":[{"Goal":"goal_pending","Order":0}],)"
              R"("AchievedGoals":[{"Goal":"goal_one","Order":1}],)"
              R"("FailedGoals":[{"Goal":"goal_fail","Order":1}],"Counter":3,"ShouldGlow":false})");
    // A goal the content no longer has is left out, not restored as none.
    record["ActiveGoals"].push_back({{"Goal", "goal_gone"}, {"Order", 7}});
    // The loaded text puts unquoted keys before each record, so it is joined by hand; a JSON dump
    // would quote them. The record of goal_one has to be taken here, while its achieved flag is
    // still set.
    const std::string text =
        "{MB_GoalManager:" + record.dump() + ",goal_one:" + G("goal_one").Serialize() + "}";
    // Moves the live state away from the saved one: goal_pending leaves the active list and
    // goal_one is reset. The checks below can then pass only if the load restores both the lists
    // and the goal itself.
    goals->MarkGoalAsAchieved(G("goal_pending"));
    G("goal_one").ResetData();

    Save().SetLoadedData(text);
    Save().SendData();
    Save().FinishLoad();

    EXPECT_THAT(Names(goals->ActiveGoals()), ElementsAre("goal_pending"));
    EXPECT_THAT(Names(goals->GoalQueue()), ElementsAre("goal_pending"));
    EXPECT_THAT(Names(goals->AchievedGoals()), ElementsAre("goal_one"));
    EXPECT_THAT(Names(goals->FailedGoals()), ElementsAre("goal_fail"));
    EXPECT_EQ(goals->Counter(), 3);
    EXPECT_TRUE(G("goal_one").IsAchieved());
    // ElementsAre with one matcher allows exactly one error, so the other saved goals have to
    // resolve without a message.
    EXPECT_THAT(log.Texts(platform::LogLevel::Error),
                ElementsAre(HasSubstr("The saved goal goal_gone is no known goal")));
}

TEST_F(GoalManagerTest, AGoalCanvasIsInTheReportPhase) {
    EXPECT_EQ(QuelvarEventManager::GetCanvasPhase(&G("goal_one")), EQuelvarEventPhase::REPORT);
}

TEST_F(GoalManagerTest, AMissionStartsItsUnachievedGoalsAndItsMedalsCountOnce) {
    auto& heist = M("ms_heist");
    // Medals are counted for the current mission, so this comes before the first UnlockMedal.
    // Without it the medal is refused with a warning, as the next test checks.
    missions->SetActualMission(heist);
    EXPECT_TRUE(missions->IsMissionOngoing());
    missions->UnlockMedal(G("goal_first5"));
    missions->UnlockMedal(G("goal_first5"));

    // One unlock earns both medals of goals that share the name, once.
    const auto& stats = missions->GetMedalsStats();
    EXPECT_EQ(stats.at("Gold"), 1);
    EXPECT_EQ(stats.at("Silver"), 1);
    EXPECT_EQ(missions->GetNumberOfMedal(*database.Find<Medal>("medal_silver")), 1);
    // The total counts what can be earned, not what has been: one silver medal belongs to
    // goal_first5, which is earned, and one to goal_one, which is still open.
    EXPECT_EQ(missions->GetTotalMedalCount(*database.Find<Medal>("medal_silver")), 2);
    EXPECT_FALSE(M("ms_vault").IsUnlocked(stats));
    EXPECT_EQ(missions->GetMissionWithAnyMedalsCount(), 1);
    // The survival and vault missions have no medal goals, so they count as complete.
    EXPECT_EQ(missions->GetMissionWithAllMedalsCount(), 2);

    // The medal of goal_one was the last one open in ms_heist. Earning it raises the number of
    // complete missions from 2 to 3, and the new totals are enough to unlock ms_vault.
    missions->UnlockMedal(G("goal_one"));
    EXPECT_TRUE(M("ms_vault").IsUnlocked(missions->GetMedalsStats()));
    EXPECT_EQ(missions->GetMissionWithAllMedalsCount(), 3);
}

TEST_F(GoalManagerTest, WithoutCurrentMissionAMedalIsNotUnlocked) {
    missions->UnlockMedal(G("goal_first5"));
    EXPECT_FALSE(missions->IsMissionOngoing());
    // A medal that has not been earned is still listed with 0. If the key were absent, at would
    // throw.
    EXPECT_EQ(missions->GetMedalsStats().at("Gold"), 0);
    EXPECT_THAT(log.Texts(platform::LogLevel::Warning),
                ::testing::Contains(HasSubstr("No current mission: the medal of goal goal_first5")));
}

TEST_F(GoalManagerTest, MissionRecords) {
    auto& heist = M("ms_heist");
    heist.UnlockMedal(G("goal_one"));
    heist.CheckMissionMedalStatus();
    // The records follow the order of the mission's medal goals, and a goal with two medals
    // appears twice. After the status check both flags are set for goal_one, while the two entries
    // of goal_first5 stay false.
    EXPECT_EQ(heist.Serialize(),
              R"({"Medals":[{"GoalName":"goal_first5","IsAchieved":false,"PreviouslyAchieved":false},)"
              R"({"GoalName":"goal_one","IsAchieved":true,"PreviouslyAchieved":true},)"
              R"({"GoalName":"goal_first5","IsAchieved":false,"PreviouslyAchieved":false}]})");
    const std::string kept = heist.Serialize();
    // A record without medals is ignored and leaves the current flags as they are, so the flags of
    // goal_one survive it.
    heist.Deserialize(R"({"Medals":[]})");
    EXPECT_EQ(heist.Serialize(), kept);

    // Saved entries beyond the medal goals name no medal.
    heist.Deserialize(R"({"Medals":[{"GoalName":"a","IsAchieved":false},{"GoalName":"b","IsAchieved":false},)"
                      R"({"GoalName":"c","IsAchieved":false},{"GoalName":"d","IsAchieved":true}]})");
    // The mission has three medal goals, at positions 0 to 2. The only achieved entry is the
    // fourth, at position 3, so it adds to neither count, and both names remain in the table with
    // 0.
    EXPECT_EQ(heist.GetNumberOfAchievedMedals(), (MedalTable{{"Gold", 0}, {"Silver", 0}}));

    EXPECT_EQ(Data().Serialize(), R"({"Value":""})");
    missions->SetActualMission(heist);
    // The mission data saves just the guid of the current mission. The medal flags are in the
    // mission's own record.
    EXPECT_EQ(Data().Serialize(), R"({"Value":"ms_heist"})");
}

// The announcement rules over the survival fixture's crew and a live event manager: which goal
// changes post a line in the day's log and light the journal's goals glow.
class GoalAnnouncementTest : public quelvar::testing::EventManagerTest,
                             public ::testing::WithParamInterface<size_t> {
protected:
    // Remembers that Show was called and never goes dark by itself, so StartGoals has to clear it
    // before a case begins.
    struct StandInGlow : IGoalsGlow {
        bool Shown = false;
        void Show() override { Shown = true; }
        bool Visible() const override { return Shown; }
    };

    // Adds the goal assets to the database that the base fixture already owns. Ada is the captain
    // and alive by default; StartGoals gives her the dead status when a case asks for it.
    GoalAnnouncementTest() {
        RegisterStatsTypes(database);
        RegisterGoalTypes(database);
        RegisterGoalNodeClasses(NodeRegistry::Instance());
        database.LoadFolder(GOALS);
        Get<CharacterList>("crew_list").AddCharToList(&Ada());
        Ada().RuntimeData().SetIsCaptain(true);
        eventManager = &AddManager();
    }

    // Sets up day and captain before the manager exists, so its start already sees them. The day
    // goes into both the base fixture and the survival data linked to the manager, which have to
    // agree.
    GoalManager& StartGoals(int day, bool captainDead) {
        currentDay = day;
        survival.CurrentDay = day;
        if (captainDead) Ada().RuntimeData().AddStatus(&Get<CharacterStatus>("status_dead"));
        GoalManagerLinks links;
        links.Save = &Get<SaveEvent>("save_goals");
        links.Missions = &Get<MissionManagerData>("mmd_main");
        links.Survival = &survival;
        links.Terms = &Get<GoalsUpdateLocalization>("goals_terms");
        links.Crew = &Get<CharacterList>("crew_list");
        links.Glow = [this]() -> IGoalsGlow* { return &glow; };
        auto& goals = world.scene->CreateObject("Goals").AddComponent<GoalManager>(std::move(links));
        world.Step();
        // Clears whatever the start itself lit, so that a lit glow can only come from the changes
        // of the case.
        glow.Shown = false;
        return goals;
    }

    // The goal lines of the log, by term.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& day : eventManager->DayEventContentLists())
            for (const auto& record : day.EventContentList())
                for (const auto& text : record.Texts)
                    if (text.Term.rfind("GOAL_", 0) == 0) lines.push_back(text.Term);
        return lines;
    }

    Goal& G(const std::string& guid) const { return Get<Goal>(guid); }

    SurvivalData survival;
    StandInGlow glow;
    QuelvarEventManager* eventManager = nullptr;
};

// Lines holds just the terms posted by the changes, without those from the start. Glow is the
// state after the last change.
struct AnnouncementCase {
    const char* Name;
    int Day;
    bool CaptainDead;
    // Goal changes, in order: "+" adds, "a" achieves, "f" fails, "-" removes the goal.
    std::vector<std::pair<char, const char*>> Changes;
    std::vector<std::string> Lines;
    bool Glow;
};

// Goals added together share one GOAL_UPDATE, while each achievement posts its own line: two adds
// and two achievements give three lines. On day 1 an added goal posts nothing but still lights the
// glow. With the captain dead, adding and finishing do neither, yet removing a goal does both.
const std::vector<AnnouncementCase> ANNOUNCEMENTS{
    {"two visible goals added at once",
     2,
     false,
     {{'+', "goal_pending"}, {'+', "goal_one"}},
     {"GOAL_UPDATE"},
     true},
    {"two visible goals achieved",
     2,
     false,
     {{'+', "goal_pending"}, {'+', "goal_one"}, {'a', "goal_pending"}, {'a', "goal_one"}},
     {"GOAL_UPDATE", "GOAL_ACHIEVED", "GOAL_ACHIEVED"},
     true},
    {"a goal added on day 1", 1, false, {{'+', "goal_pending"}}, {}, true},
    {"the captain dead, goals added and finished",
     2,
     true,
     {{'+', "goal_pending"}, {'a', "goal_pending"}, {'+', "goal_one"}, {'f', "goal_one"}},
     {},
     false},
    {"the captain dead, a goal removed",
     2,
     true,
     {{'+', "goal_pending"}, {'-', "goal_pending"}},
     {"GOAL_UPDATE"},
     true},
};

TEST_P(GoalAnnouncementTest, GoalChangesPostLinesAndLightTheGlowByDayAndCaptain) {
    const auto& c = ANNOUNCEMENTS.at(GetParam());
    SCOPED_TRACE(c.Name);
    auto& goals = StartGoals(c.Day, c.CaptainDead);
    // Counts the lines that the start may have posted. That many are cut from the front below,
    // which leaves the lines of the case.
    const auto before = Lines().size();
    // No step runs between the changes or before the checks, so lines and glow have to appear
    // within the calls themselves.
    for (const auto& [change, guid] : c.Changes) {
        if (change == '+') goals.AddActiveGoal(G(guid));
        if (change == 'a') goals.MarkGoalAsAchieved(G(guid));
        if (change == 'f') goals.MarkGoalAsFailed(G(guid));
        if (change == '-') goals.RemoveActiveGoal(G(guid));
    }
    auto lines = Lines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(glow.Shown, c.Glow);
}

// Range leaves out its end, so the five cases run as indices 0 to 4, and a case added to the table
// is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Rules, GoalAnnouncementTest, ::testing::Range<size_t>(0, ANNOUNCEMENTS.size()));

// A file of save version 1 restores the lists and the counter, yet the glow stays off; from
// version 2 on the saved glow is read.
TEST_F(GoalManagerTest, TheSavedGlowIsReadFromVersionTwoOn) {
    // Both rounds load the same record, with ShouldGlow true, into the same manager; only the
    // version differs.
    for (const auto& [version, glows] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
        SCOPED_TRACE(version);
        Save().SetLoadedData("{SAVE_VERSION:{\"Version\":" + std::to_string(version) +
                             R"(},MB_GoalManager:{"ActiveGoals":[{"Goal":"goal_pending","Order":4}],)"
                             R"("AchievedGoals":[],"FailedGoals":[],"Counter":5,"ShouldGlow":true}})");
        Save().SendData();
        Save().FinishLoad();
        // In the second round this also shows that a load replaces the lists: goal_pending is
        // there once, not twice.
        EXPECT_THAT(Names(goals->ActiveGoals()), ElementsAre("goal_pending"));
        EXPECT_EQ(goals->Counter(), 5);
        EXPECT_EQ(nlohmann::ordered_json::parse(goals->Serialize())["ShouldGlow"], glows);
    }
}

} // namespace
