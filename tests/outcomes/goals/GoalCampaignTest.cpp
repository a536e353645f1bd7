/*
 * Plays a mission goal through to its medal and its save, then has a second process load the same
 * folder and check that goal, mission and medal came back. The first test sets the mission, starts
 * a new game, then accepts a card and ends the day twice: the first night achieves the goal, the
 * second saves it. The folder path reaches the second test through an environment variable. That
 * test has the DISABLED_ prefix, so an ordinary run of the suite leaves it out.
 */
#include "support/CampaignRun.h"

#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"
#include "outcomes/stats/GlobalStats.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* CONTINUE_FOLDER = "QUELVAR_TEST_GOALS_FOLDER";
const std::string GLOBAL_DATA = "GlobalGameData";

// Keeps the order of the list, so ElementsAre on the result checks order as well as content.
std::vector<std::string> Names(const std::vector<Goal*>& list) {
    std::vector<std::string> names;
    for (const auto* goal : list)
        names.push_back(goal->Name());
    return names;
}

// The goal lines of one day's report, as terms.
std::vector<std::string> GoalLines(int day) {
    std::vector<std::string> lines;
    const auto& days = QuelvarEventManager::Instance()->DayEventContentLists();
    // Days count from 1, so day 2 reads entry 1. A day beyond the list gives no lines. The day
    // must be at least 1, because 0 would pass this check and index outside the list.
    if (static_cast<size_t>(day) > days.size()) return lines;
    for (const auto& content : days[static_cast<size_t>(day - 1)].EventContentList()) {
        for (const auto& text : content.Texts)
            if (text.Term.rfind("GOAL_", 0) == 0) lines.push_back(text.Term);
    }
    return lines;
}

// Belongs at the end of a test, since HasFailure only knows the checks that have already run. A
// failed ASSERT returns from the test before reaching it.
void PrintLogOnFailure(const CampaignRun& run) {
    if (!::testing::Test::HasFailure()) return;
    for (const auto& entry : run.log.Entries())
        if (entry.Level != platform::LogLevel::Info) std::cerr << entry.Text << "\n";
}

TEST(GoalCampaignTest, AMissionGoalIsAchievedOnItsNightAndKeptWithItsMedalInAFreshProcess) {
    // Declared outside the block so that the folder outlives the first run. The end of the block
    // destroys that run, and only then does the child process open the folder.
    TempFolder folder;
    {
        CampaignRun run(folder.Path());
        auto& menu = *run.engine.Scenes().FindScene("Menu");
        auto& missions = menu.CreateObject("Missions")
                             .AddComponent<MissionManager>(&run.Get<MissionManagerData>("mmd_campaign"),
                                                           &run.Get<Scheduler>("scheduler"));
        run.Step();
        // The mission has to be current before StartNewGame, because a new game without one starts
        // with no mission goals.
        missions.SetActualMission(run.Get<Mission>("ms_campaign"));
        auto& goal = run.Get<Goal>("goal_campaign");

        auto& lifetime = run.Get<GlobalStats>("global_stats");
        run.StartNewGame();
        auto& goals = GoalManager::Get();
        EXPECT_THAT(Names(goals.ActiveGoals()), ElementsAre("goal_campaign"));
        EXPECT_THAT(GoalLines(1), IsEmpty());

        run.AcceptCard(1);
        run.EndDay();

        // Ending day 1 moves the goal from active to achieved, and its line stands in the report
        // of day 2.
        EXPECT_THAT(Names(goals.AchievedGoals()), ElementsAre("goal_campaign"));
        EXPECT_TRUE(goal.IsAchieved());
        EXPECT_THAT(GoalLines(2), ElementsAre("GOAL_ACHIEVED"));
        // The goal's rewards branch unlocks its medal.
        ASSERT_TRUE(MissionManager::Instance());
        EXPECT_TRUE(MissionManager::Instance()->IsMissionOngoing());
        EXPECT_EQ(MissionManager::Instance()->GetMedalsStats().at("Star"), 1);
        // The next night saves the run and the medals.
        run.AcceptCard(1);
        run.EndDay();
        // A mission run leaves the lifetime statistics alone.
        EXPECT_EQ(lifetime.GetData(GlobalStats::SURVIVED_DAYS), 0);
        PrintLogOnFailure(run);
    }
    EXPECT_EQ(RunInFreshProcess("GoalCampaignFreshProcess.DISABLED_ContinuesWithTheGoalsAndTheMedal",
                                CONTINUE_FOLDER, folder.Path()),
              0);
}

// The second half of the test above, run by it in a process of its own.
TEST(GoalCampaignFreshProcess, DISABLED_ContinuesWithTheGoalsAndTheMedal) {
    const char* folder = std::getenv(CONTINUE_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    CampaignRun run(folder);
    bool loaded = false;
    run.Store().Load(
        GLOBAL_DATA, [&loaded] { loaded = true; }, false, false);
    // The load reports through its callback, so frames are stepped until the flag is set. The
    // bound turns a load that never finishes into a failed assertion instead of a hang.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && !loaded; ++frame)
        run.Step();
    ASSERT_TRUE(loaded);
    run.Continue();

    auto& goals = GoalManager::Get();
    EXPECT_THAT(goals.ActiveGoals(), IsEmpty());
    EXPECT_THAT(Names(goals.AchievedGoals()), ElementsAre("goal_campaign"));
    EXPECT_TRUE(run.Get<Goal>("goal_campaign").IsAchieved());
    auto& data = run.Get<MissionManagerData>("mmd_campaign");
    // Compares addresses: the restored mission has to be the loaded asset itself, not an equal
    // copy.
    EXPECT_EQ(data.CurrentMission(), &run.Get<Mission>("ms_campaign"));
    const auto& medals = run.Get<Mission>("ms_campaign").RuntimeData().Medals;
    ASSERT_EQ(medals.size(), 1u);
    EXPECT_TRUE(medals[0].IsAchieved);
    PrintLogOnFailure(run);
}

} // namespace
