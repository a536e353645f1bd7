/*
 * Plays four campaign nights, checking which goals are achieved, which achievement gets reported,
 * and whether it survives into another process. The first test feeds decisions and ended days to
 * the goals, then closes its campaign and launches the second test by name. The two share only the
 * save folder, whose path travels in an environment variable. The second test loads the global
 * data from that folder and looks at the achievement flag alone.
 */
#include "support/CampaignRun.h"

#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementManager.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/achievements/AchievementService.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

constexpr const char* CONTINUE_FOLDER = "QUELVAR_TEST_ACHIEVEMENTS_FOLDER";

// Keeps just the progress reports, in call order, as "id progress". The cast drops any fraction,
// so a progress of 100 reads "ACH_THREE_DAYS 100".
std::vector<std::string> Reports(const platform::LocalAchievementService& service) {
    std::vector<std::string> reports;
    for (const auto& call : service.Calls())
        if (call.CallKind == platform::AchievementServiceCall::Kind::ReportProgress)
            reports.push_back(call.Id + " " + std::to_string(static_cast<int>(call.Progress)));
    return reports;
}

void AddAnswer(bool yes) {
    YesNoDecisionStatsEntry entry;
    entry.YesDecision = yes;
    StatsManager::Instance()->AddYesNoDecisionStatsEntry(entry);
}

// Prints nothing while the test is passing. It reads the campaign's own log, so it has to be
// called before the run goes out of scope.
void PrintLogOnFailure(const CampaignRun& run) {
    if (!::testing::Test::HasFailure()) return;
    for (const auto& entry : run.log.Entries())
        if (entry.Level != platform::LogLevel::Info) std::cerr << entry.Text << "\n";
}

TEST(AchievementCampaignTest, ThreeSurvivedDaysAchieveTheGoalAndUnlockItsAchievementKeptInAFreshProcess) {
    TempFolder folder;
    {
        platform::ScopedAchievementService service;
        // The checked state is static and outlives any one campaign, so a test that ran earlier in
        // this process could otherwise leave it set.
        AchievementManager::ResetCheckedAchievements();
        CampaignRun run(folder.Path());
        run.StartNewGame();
        auto& goals = GoalManager::Get();
        auto& threeDays = run.Get<Goal>("goal_three_days");
        auto& twoYes = run.Get<Goal>("goal_two_yes");
        auto& afterThreeDays = run.Get<Goal>("goal_after_three_days");
        for (auto* goal : {&threeDays, &twoYes, &afterThreeDays})
            goals.AddActiveGoal(*goal);
        auto& achievement = run.Get<Achievement>("achievement_three_days");
        auto& lifetime = run.Get<GlobalStats>("global_stats");

        AddAnswer(true);
        run.AcceptCard(1);
        run.EndDay();
        EXPECT_FALSE(goals.IsGoalAchieved(twoYes)) << "one yes";
        // The second day brings the tally to two yes answers and one no, so the no in between
        // neither counts nor starts the count again.
        AddAnswer(false);
        AddAnswer(true);
        run.AcceptCard(1);
        run.EndDay();
        EXPECT_TRUE(goals.IsGoalAchieved(twoYes)) << "yes, no, yes";
        EXPECT_FALSE(goals.IsGoalAchieved(threeDays));
        // The yes goal is achieved by now, yet nothing has been reported; the only report comes
        // with the third survived day.
        EXPECT_TRUE(Reports(service.Service()).empty());

        run.AcceptCard(1);
        run.EndDay();
        EXPECT_EQ(lifetime.GetData(GlobalStats::SURVIVED_DAYS), 3);
        EXPECT_TRUE(goals.IsGoalAchieved(threeDays));
        EXPECT_TRUE(achievement.IsAchieved());
        EXPECT_THAT(Reports(service.Service()), ::testing::ElementsAre("ACH_THREE_DAYS 100"));
        EXPECT_EQ(achievement.Serialize(), R"({"Value":true})");

        // The goal on another goal's state follows it the next night; the night also saves.
        run.AcceptCard(1);
        run.EndDay();
        EXPECT_TRUE(goals.IsGoalAchieved(afterThreeDays));
        EXPECT_EQ(Reports(service.Service()).size(), 1u) << "reported once";
        PrintLogOnFailure(run);
    }
    // The block above has ended, so the first campaign and its service are destroyed before the
    // child starts, while the folder still exists. The filter must match the suite and test name
    // below, including the DISABLED_ prefix that keeps it out of ordinary runs.
    EXPECT_EQ(RunInFreshProcess("AchievementCampaignFreshProcess.DISABLED_KeepsTheAchievement",
                                CONTINUE_FOLDER, folder.Path()),
              0);
}

// The second half of the test above, run by it in a process of its own.
TEST(AchievementCampaignFreshProcess, DISABLED_KeepsTheAchievement) {
    const char* folder = std::getenv(CONTINUE_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    platform::ScopedAchievementService service;
    CampaignRun run(folder);
    bool loaded = false;
    // No new game is started here, so the flag checked below has to come from the folder. The load
    // finishes through a callback, hence the loop that steps frames until it fires or MAX_FRAMES
    // is reached.
    run.Store().Load(
        "GlobalGameData", [&loaded] { loaded = true; }, false, false);
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && !loaded; ++frame)
        run.Step();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(run.Get<Achievement>("achievement_three_days").IsAchieved());
    PrintLogOnFailure(run);
}

} // namespace
