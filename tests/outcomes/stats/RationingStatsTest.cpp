#include "survival/rationing/RationingFixture.h"

#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

// The night's rations and status changes as the journal hears them, with a
// lifetime table behind the scene's journal.
class RationingStatsTest : public RationingTest {
protected:
    RationingStatsTest() {
        global.SetIdentity("GlobalStats", "globaltStats_1", "GlobalStats");
        global.InitDictionary();
        platform::Destroy(world.stats->Object());
        world.Step();
        StatsManagerLinks links;
        links.Global = &global;
        journal = &world.scene->CreateObject("Journal").AddComponent<StatsManager>(std::move(links));
    }

    GlobalStats global;
    StatsManager* journal = nullptr;
};

TEST_F(RationingStatsTest, EveryRationIsRecordedAndCountedByKind) {
    auto& manager = StartManager({&Ada(), &Bo()});
    Soup().RuntimeData().SetAmount(3);
    Medkit().RuntimeData().SetIsAvailable(true);
    manager.CharacterRationed(0, Soup());
    manager.CharacterRationed(1, Soup());
    manager.CharacterRationed(0, Medkit());

    RunNight();
    const auto& rations = journal->RationingStatsEntries();
    ASSERT_EQ(rations.size(), 3u);
    EXPECT_EQ(rations[0].ItemId, "item_soup");
    EXPECT_EQ(rations[0].CharacterId, Ada().ID());
    EXPECT_EQ(global.GetData(GlobalStats::EATEN_SOUP), 2);
    EXPECT_EQ(global.GetData(GlobalStats::USED_MEDKIT), 1);
    EXPECT_EQ(global.GetData(GlobalStats::USED_SOCK_PUPPETS), 0);
    EXPECT_EQ(journal->GetMedkitsUsedStat(), 1);
}

TEST_F(RationingStatsTest, TheStatusCheckRecordsGainedStatuses) {
    auto& manager = StartManager({&Ada()});
    manager.CharacterRationed(0, Water());

    RunNight();
    const auto& changes = journal->CharacterStatusChangeStatsEntries();
    const auto rested = std::ranges::find_if(
        changes, [](const auto& entry) { return entry.ChangedStatusId == "status_rested"; });
    ASSERT_NE(rested, changes.end());
    EXPECT_TRUE(rested->StatusGained);
    EXPECT_EQ(rested->CharacterId, Ada().ID());
    EXPECT_EQ(rested->IsCaptain, Ada().RuntimeData().IsCaptain());
}

} // namespace
