// The game's content unlocks its achievements: a won hunt, and a week survived by the captain.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "GameRegistration.h"

#include "outcomes/achievements/Achievement.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "platform/achievements/AchievementService.h"
#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "survival/items/ItemList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Lists progress reports in call order as "id progress" and skips other kinds of call. The cast
// drops any fraction, so 99.9 would read as 99.
std::vector<std::string> Reports(const LocalAchievementService& service) {
    std::vector<std::string> reports;
    for (const auto& call : service.Calls())
        if (call.CallKind == AchievementServiceCall::Kind::ReportProgress)
            reports.push_back(call.Id + " " + std::to_string(static_cast<int>(call.Progress)));
    return reports;
}

TEST(ContentAchievements, AWonHuntUnlocksDontPanicReportedOnceAndSavedWithTheLifetimeData) {
    // Declared before the run, so it is destroyed after it and is still there while the run shuts
    // down.
    ScopedAchievementService service;
    TempFolder folder;
    quelvar::testing::CampaignRun run(folder.Path(), quelvar::testing::GameContent());
    // This run starts without the menu, so the test appoints the captain itself.
    run.Get<Character>("char_captain").RuntimeData().SetIsCaptain(true);
    RegisterScavengeScene(run.engine.Scenes(), run.database);
    RegisterShipSceneComponents();
    RegisterShipSceneFiles(std::filesystem::path(QUELVAR_CONTENT_DIR) / "scavenge", run.engine.Scenes(),
                           run.engine.Templates(), run.database);
    auto& dontPanic = run.Get<Achievement>("achievement_dont_panic");
    ASSERT_FALSE(dontPanic.IsAchieved());

    run.Game().LoadingManager()->LoadScene("Scavenge_start", AssetLoadEventHandler(),
                                           AssetLoadEventHandler());
    // Both objects are needed below, one to move and the other as the destination, so the wait
    // ends only when the two exist.
    const auto ready = [] { return FindFirst<PlayerController>() && FindFirst<RescurePodEntrance>(); };
    // Loading is spread over frames. The limit of 600 makes a scene that never becomes ready fail
    // the assertion below instead of hanging the test.
    for (int frame = 0; frame < 600 && !ready(); ++frame)
        run.Step();
    ASSERT_TRUE(ready());
    // Waiting in the pod until the time is up wins the hunt.
    FindFirst<PlayerController>()->Object().Transform().SetPosition(
        FindFirst<RescurePodEntrance>()->Object().Transform().Position());
    // The appearance of the Survival scene marks the end of the hunt, again with a frame limit so
    // that a stuck hunt ends in a failure.
    for (int frame = 0; frame < 6000 && !run.engine.Scenes().FindScene("Survival"); ++frame)
        run.Step();
    ASSERT_NE(run.engine.Scenes().FindScene("Survival"), nullptr);

    EXPECT_TRUE(dontPanic.IsAchieved());
    // Matches the whole list, so a second report or one for another achievement would fail too.
    EXPECT_THAT(Reports(service.Service()), ElementsAre("ACH_DONT_PANIC 100"));
    // Reads the stored file back rather than asking the achievement, which shows that the unlocked
    // state reached the disk. The entry is keyed by the achievement's guid.
    const auto saved = files::ReadFile(StorageDataManager::PathOf("GlobalGameData"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_THAT(run.Store().Decrypt(*saved), HasSubstr(dontPanic.Guid() + ":{\"Value\":true}"));
    EXPECT_FALSE(run.Get<Achievement>("achievement_all_seats").IsAchieved()) << "the captain came alone";
}

// The captain's personal goal is the week; its night unlocks "A Week Adrift", and not the night before.
TEST(ContentAchievements, TheCaptainsSeventhNightAchievesHerGoalAndUnlocksTheWeek) {
    ScopedAchievementService service;
    TempFolder folder;
    // Seeded before the run is built, so random draws made during its construction are repeatable
    // as well.
    Random::Seed(quelvar::testing::TestSeed(2));
    quelvar::testing::CampaignRun run(folder.Path(), quelvar::testing::GameContent(),
                                      quelvar::testing::CampaignRun::WITH_MENU);
    quelvar::testing::SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                                    &run.Get<CharacterList>("crew_list"),
                                                    &run.Get<ItemList>("item_list")});
    quelvar::testing::StartWithFirstDay(run, [&pilot] { pilot.StartSurvivalFromMenu(); });
    auto& week = run.Get<Goal>("goal_first_week");
    auto& achievement = run.Get<Achievement>("achievement_first_week");
    EXPECT_TRUE(GoalManager::Get().IsGoalActive(week));
    // Quiet days, so that no drawn event ends the week early or unlocks another achievement.
    for (int day = 1; day <= 6; ++day) {
        quelvar::testing::NameTomorrow(run);
        pilot.PlayDay();
        pilot.EndDay();
    }
    EXPECT_FALSE(achievement.IsAchieved()) << "six nights";
    // Covers every achievement, not only the week's, so the single report expected later can only
    // come from the seventh night.
    EXPECT_TRUE(Reports(service.Service()).empty());
    quelvar::testing::NameTomorrow(run);
    pilot.PlayDay();
    pilot.EndDay();
    // Follows the chain from the achieved goal to the unlocked achievement and its one report, so
    // a failure shows which link broke.
    EXPECT_TRUE(GoalManager::Get().IsGoalAchieved(week));
    EXPECT_TRUE(achievement.IsAchieved());
    EXPECT_THAT(Reports(service.Service()), ElementsAre("ACH_FIRST_WEEK 100"));
    // An error logged at any point in the run fails the test. ADD_FAILURE does not stop the loop,
    // so all of them are listed.
    for (const auto& error : run.log.Texts(LogLevel::Error))
        ADD_FAILURE() << error;
}

} // namespace
