/*
 * Follows rations and status changes from the rationing night into the scene's StatsManager and on
 * into a lifetime table. The fixture swaps the stats manager of the rationing world for one linked
 * to a GlobalStats object, so a test can check both the single entries and the lifetime counts.
 * Two tests hand out rations and one adds statuses before running the night; the last writes
 * entries directly and checks how item ratios turn them into consumed amounts.
 */
#include "survival/rationing/RationingFixture.h"

#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/scene/SceneObject.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

// The night's rations and status changes as the journal hears them, with a
// lifetime table behind the scene's journal.
class RationingStatsTest : public RationingTest {
protected:
    // The table is ready before the manager that links to it. The world's own stats object is
    // destroyed and a step taken before the new one is added, so that two do not stand in the
    // scene together.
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
    // Three portions are enough for the two soup rations below. The first argument of
    // CharacterRationed is a position in the list given to StartManager: 0 is Ada, 1 is Bo.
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
    // Each kind has its own lifetime counter: two soups and one medkit make up the three entries,
    // and a kind that was not rationed stays at 0.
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
    // Searches by status, since the night may record other changes as well and their order is not
    // part of this test. The assertion after it has to stop the test before the iterator is used.
    const auto rested = std::ranges::find_if(
        changes, [](const auto& entry) { return entry.ChangedStatusId == "status_rested"; });
    ASSERT_NE(rested, changes.end());
    EXPECT_TRUE(rested->StatusGained);
    EXPECT_EQ(rested->CharacterId, Ada().ID());
    EXPECT_EQ(rested->IsCaptain, Ada().RuntimeData().IsCaptain());
}

TEST_F(RationingStatsTest, AGainedSoulmateStatusIsCountedOnce) {
    StartManager({&Ada(), &Bo()});
    Ada().RuntimeData().AddStatus(&Status("status_soulmate"));
    // A second status gained before the same night, to show that the counter does not rise with
    // just any gained status.
    Bo().RuntimeData().AddStatus(&Status("status_hungry"));

    RunNight();
    EXPECT_EQ(global.GetData("SoulmatesFounded"), 1) << "only the soulmate status counts";
    RunNight();
    EXPECT_EQ(global.GetData("SoulmatesFounded"), 1) << "a kept status is not gained again";
}

// Rations of a consumable times its consume ratio: three food rations at 0.5
// and two water rations at 1. Without the consumable or the item manager the
// figure is 0, with a warning.
TEST_F(RationingStatsTest, ConsumedFoodAndWaterFollowTheItemManagersRatios) {
    for (int ration = 0; ration < 3; ++ration)
        journal->AddRationingStatsEntry(RationingStatsEntry{{}, "item_food", "char_ada"});
    for (int ration = 0; ration < 2; ++ration)
        journal->AddRationingStatsEntry(RationingStatsEntry{{}, "item_water", "char_bo"});
    // The soup ration stays out of both figures: GetSoupConsumedStat counts item_food entries, and
    // there are three of those.
    journal->AddRationingStatsEntry(RationingStatsEntry{{}, "item_soup", "char_bo"});

    // Read before this test adds an item manager, so there is no ratio to multiply with and the
    // three food rations give 0.
    EXPECT_FLOAT_EQ(journal->GetSoupConsumedStat(), 0.0f);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning,
                     "No consumable item_food on the item manager's list: its consumed amount counts as 0"));

    struct Case {
        const char* ItemList;
        float Food;
        float Water;
    };
    // The first list has both consumables: 3 * 0.5 = 1.5 food and 2 * 1 = 2 water. The second has
    // neither, so the same entries give 0.
    for (const Case& items : {Case{"ration_items", 1.5f, 2.0f}, Case{"item_list", 0.0f, 0.0f}}) {
        SCOPED_TRACE(items.ItemList);
        auto& manager = world.scene->CreateObject("Items").AddComponent<ItemManager>(
            Get<ItemList>(items.ItemList), Get<PlayerResources>("player_resources"));
        // The new manager gets a step before the figures are read.
        world.Step();
        EXPECT_FLOAT_EQ(journal->GetSoupConsumedStat(), items.Food);
        EXPECT_FLOAT_EQ(journal->GetWaterConsumedStat(), items.Water);
        // Destroyed and stepped away at the end of each round, so the next round's figures come
        // from its own item list.
        platform::Destroy(manager.Object());
        world.Step();
    }
    // Water is read only inside the loop and had its ratio in the first round, so this warning
    // comes from the round with item_list.
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning,
                     "No consumable item_water on the item manager's list: its consumed amount counts as 0"));
}

} // namespace
