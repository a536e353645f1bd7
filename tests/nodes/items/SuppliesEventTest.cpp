/*
 * Runs one authored event inside a started campaign and follows its effects through the systems it
 * touches. The event's nodes change items and resources, and the test then reads the day log, the
 * statistics, the store and the calendar. The sound comes last because it needs game time, which
 * the test moves frame by frame.
 */
#include "nodes/items/ItemNodeTest.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/audio/TestSounds.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"

#include <algorithm>

namespace quelvar::testing {
namespace {

// A campaign day whose event stocks food and adds to it, takes minerals,
// damages and fixes the knife, breaks down a crate and plays a delayed creak.
class SuppliesEventTest : public ::testing::Test {
protected:
    SuppliesEventTest() : audio(Table()), run(folder.Path()) {
        NodeRegistry::Instance().Register<ItemTestEndNode>("ItemTestEndNode");
        run.StartNewGame();
        // Loaded after the new game has started, so the event works on that campaign's own data.
        run.database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/items/campaign");
        EXPECT_TRUE(run.database.Errors().empty()) << run.database.Errors().front();
        ItemFlowsEnded = 0;
    }

    platform::SoundTable Table() {
        platform::SoundTable table;
        table.AddEvent("event:/Creak", {sounds.Wav("creak.wav", 0.2), "bus:/Master", false, 0});
        return table;
    }
    bool Creaked() const {
        const auto played = audio.Output().Played();
        return std::ranges::find(played, "event:/Creak") != played.end();
    }
    int Amount(const char* resource) const {
        return ItemManager::Instance()->GetPlayerResources().GetResourceValue(run.Get<Resource>(resource));
    }

    // The order of these members matters: Table() already uses sounds while audio is being
    // constructed, and run needs the folder's path.
    platform::testing::TempSounds sounds;
    platform::testing::HeadlessAudio audio;
    TempFolder folder;
    CampaignRun run;
};

TEST_F(SuppliesEventTest, TheDayLogTheJournalTheStoreTheCalendarAndTheSpeakersShowWhatTheEventDid) {
    auto& event = run.Get<SurvivalEvent>("cf-supplies");
    // The amounts below are totals after both calls, which together end two flows.
    event.Run();
    event.Run();
    EXPECT_EQ(ItemFlowsEnded, 2);
    audio.System().Update(0);
    EXPECT_FALSE(Creaked()) << "the creak waits its second";

    const auto* events = QuelvarEventManager::Instance();
    const int32_t day = run.Get<SurvivalData>("survival_data").CurrentDay;
    // Days count from 1 and the lists from 0, so day 1 is at index 0.
    const auto& log = events->DayEventContentLists().at(static_cast<size_t>(day - 1)).EventContentList();
    // Entries are read from the end because the day may hold earlier ones; the assertion keeps
    // size() - 3 from wrapping below zero.
    ASSERT_GE(log.size(), 3u);
    const auto& food = log[log.size() - 3];
    EXPECT_EQ(food.IconType, ETextIconContentType::ADDITION);
    EXPECT_EQ(food.Amount, 2.5f);
    EXPECT_EQ(food.Item, &run.Get<IItem>("cf_food"));
    const auto& mineral = log[log.size() - 2];
    EXPECT_EQ(mineral.IconType, ETextIconContentType::SUBTRACTION);
    EXPECT_EQ(mineral.Amount, 3.0f);
    EXPECT_EQ(mineral.ContentResource, &run.Get<Resource>("res_mineral"));
    EXPECT_TRUE(log.back().Damaged);
    EXPECT_EQ(log.back().Item, &run.Get<IItem>("asset_knife"));

    std::vector<std::string> collected;
    for (const auto& entry : StatsManager::Instance()->ItemCollectedStatsEntries())
        collected.push_back(entry.ItemId);
    // Statistics keep one entry per gain and do not merge them by item.
    EXPECT_EQ(collected, (std::vector<std::string>{"item_food", "item_food"}));

    // The logged 2.5 came on top of 1.
    EXPECT_EQ(run.Get<ConsumableRemedium>("cf_food").RuntimeData().Amount(), 3.5f);
    EXPECT_EQ(Amount("res_mineral"), 1);
    EXPECT_EQ(Amount("res_power"), 15) << "the crate's recycling cost comes back";
    const auto& knife = run.Get<Item>("asset_knife");
    // The knife is whole again although its damage line stays in the log.
    EXPECT_FALSE(knife.IsDamaged());
    EXPECT_EQ(knife.Durability(), 3);
    EXPECT_FALSE(run.Get<Item>("cf_crate").RuntimeData().IsAvailable());

    const Scheduler& calendar = SchedulerManager::Instance()->Scheduler();
    // Kept in a local so that the search result and end() belong to the same list.
    const auto days = calendar.Days();
    const auto today = std::ranges::find_if(
        days, [&](const ScheduledDay* scheduled) { return scheduled->Day() == calendar.CurrentDay(); });
    ASSERT_NE(today, days.end());
    EXPECT_TRUE(std::ranges::any_of((*today)->SystemEvents(), [](const ScheduleEvent& entry) {
        return entry.Event->Guid() == "cf-recycled";
    }));

    // No game time has passed since the event ran, so the full second is still ahead. The limit of
    // 200 stops the loop if the creak never comes.
    int frames = 0;
    for (; !Creaked() && frames < 200; ++frames) {
        run.Step();
        audio.System().Update(CampaignRun::FRAME);
    }
    EXPECT_EQ(frames, static_cast<int>(1 / CampaignRun::FRAME));
}

} // namespace
} // namespace quelvar::testing
