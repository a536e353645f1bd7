// A hunt of the game's content won in the pod unlocks the run's first achievement.
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include "GameRegistration.h"

#include "outcomes/achievements/Achievement.h"
#include "platform/achievements/AchievementService.h"
#include "platform/scene/Find.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/run/ScavengeScene.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Keeps only the progress reports, in call order, each as the id, a space and the progress as a
// whole number, for example "ACH_DONT_PANIC 100". Calls of other kinds are dropped, so they cannot
// upset the comparison.
std::vector<std::string> Reports(const LocalAchievementService& service) {
    std::vector<std::string> reports;
    for (const auto& call : service.Calls())
        if (call.CallKind == AchievementServiceCall::Kind::ReportProgress)
            reports.push_back(call.Id + " " + std::to_string(static_cast<int>(call.Progress)));
    return reports;
}

TEST(HuntAchievement, AWonHuntUnlocksDontPanicReportedOnceAndSavedWithTheLifetimeData) {
    // Declared before the run, so it exists when the run is built and is destroyed after it.
    ScopedAchievementService service;
    TempFolder folder;
    quelvar::testing::CampaignRun run(folder.Path(), quelvar::testing::GameContent());
    run.Get<Character>("char_captain").RuntimeData().SetIsCaptain(true);
    // The scenes and their components are registered before LoadScene asks for one by name.
    RegisterScavengeScene(run.engine.Scenes(), run.database);
    RegisterShipSceneComponents();
    RegisterShipSceneFiles(std::filesystem::path(QUELVAR_CONTENT_DIR) / "scavenge", run.engine.Scenes(),
                           run.engine.Templates(), run.database);
    auto& dontPanic = run.Get<Achievement>("achievement_dont_panic");
    // Checked before the hunt, so that the unlock seen at the end must have come from this run.
    ASSERT_FALSE(dontPanic.IsAchieved());

    run.Game().LoadingManager()->LoadScene("Scavenge_start", AssetLoadEventHandler(),
                                           AssetLoadEventHandler());
    // Both objects are needed, as the move into the pod dereferences each of them.
    const auto ready = [] { return FindFirst<PlayerController>() && FindFirst<RescurePodEntrance>(); };
    for (int frame = 0; frame < 600 && !ready(); ++frame)
        run.Step();
    ASSERT_TRUE(ready());
    // Waiting in the pod until the time is up wins the hunt.
    FindFirst<PlayerController>()->Object().Transform().SetPosition(
        FindFirst<RescurePodEntrance>()->Object().Transform().Position());
    // The Survival scene's arrival is the sign that the hunt is over. The loop gives up after 6000
    // steps, and the assertion after it then reports the failure.
    for (int frame = 0; frame < 6000 && !run.engine.Scenes().FindScene("Survival"); ++frame)
        run.Step();
    ASSERT_NE(run.engine.Scenes().FindScene("Survival"), nullptr);

    EXPECT_TRUE(dontPanic.IsAchieved());
    // ElementsAre wants exactly this one entry, so a repeated report fails, and so does one for
    // another achievement or with other progress.
    EXPECT_THAT(Reports(service.Service()), ElementsAre("ACH_DONT_PANIC 100"));
    // Reads the file back from disk instead of asking the achievement again, which shows that the
    // unlock was written. The content is decrypted before the search for the achievement's guid
    // with a true value.
    const auto saved = files::ReadFile(StorageDataManager::PathOf("GlobalGameData"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_THAT(run.Store().Decrypt(*saved), HasSubstr(dontPanic.Guid() + ":{\"Value\":true}"));
    // Only the captain was moved to the pod, so this achievement has to stay locked even though
    // the hunt was won.
    EXPECT_FALSE(run.Get<Achievement>("achievement_all_seats").IsAchieved()) << "the captain came alone";
}

} // namespace
