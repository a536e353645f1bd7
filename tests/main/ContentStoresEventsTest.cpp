// The stores events of the game's content (trader, spoiled crate, the cutter's jobs, the wreck's
// locker, the stock check, the tool rack) played on the station by taps: what each answer
// leaves in the stores and the gear, and what the night's journal page says of it.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/ScreenWindow.h"
#include "support/TempFolder.h"

#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/random/Random.h"
#include "platform/render/PixelBuffer.h"
#include "station/props/StationScene.h"
#include "station/starlog/JournalPage.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Remedium.h"
#include "survival/items/Resource.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using ::testing::Contains;

namespace {

// The names of the answer cards as AnswerEvent takes them. What a card means is up to the event:
// on the cutter's job, NO trims a bracket or rebuilds the tool.
constexpr const char* YES = "Card2";
constexpr const char* NO = "Card3";

// A new run of the game's content on its first day, the station played by taps.
class StoresRun {
public:
    // The content's pictures go to `textures` when given (a window's renderer).
    explicit StoresRun(IRenderer* textures = nullptr)
        : run(folder.Path(), GameContent(), false, textures), station(run) {
        // The members are built in the order folder, run, station, and only then is the generator
        // seeded, so the new game's own draws start from the same point each time.
        Random::Seed(TestSeed(4));
        StartWithFirstDay(run, [this] { run.StartNewGame(); });
    }

    // Today's event answered no and the night played, with `event` on the next day and a quiet
    // day after it, so that no drawn event touches the stores in between.
    void NextDayBrings(const char* event) {
        // Days are counted from the current one, so this has to be called before the night: 1 is
        // the day the test plays, 2 the quiet day after it.
        Bring(event, 1);
        Bring("event_quiet_day", 2);
        station.TapProp("StarlogComputer");
        station.Tap(BESIDE_WINDOWS);
        // Spends the first day's event, whatever it is. Tests that compare amounts take their
        // starting values after this call, so its effects are not counted.
        station.AnswerEvent(NO);
        Night();
    }

    // The first and last day are the same, which pins the event to one exact day instead of a
    // range.
    void Bring(const char* event, int inDays) {
        run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>(event), inDays, inDays, true);
    }

    // The night, then the journal's page of it.
    std::vector<std::string> Night() {
        // Ends the day, gives the game 0.2 seconds to go on, then opens the starlog computer to
        // read the page. It changes the state of the run, so an answer must be given before it and
        // the outcome checked after it.
        run.EndDay();
        run.StepSeconds(0.2);
        station.Tap(BESIDE_WINDOWS);
        station.TapProp("StarlogComputer");
        // Kept as a list of its own, so the lines outlast the tap that follows.
        auto lines = ShownJournalPage(station).Lines;
        station.Tap(BESIDE_WINDOWS);
        return lines;
    }

    // These getters return the run's live assets, not copies. A test that compares before and
    // after has to save the number first, as the tests do with water and minerals.
    Item& Cutter() { return run.Get<Item>("item_asset_cutter"); }
    ConsumableRemedium& Food() { return run.Get<ConsumableRemedium>("item_asset_food"); }
    ConsumableRemedium& Water() { return run.Get<ConsumableRemedium>("item_asset_water"); }
    Remedium& Medkit() { return run.Get<Remedium>("item_asset_medkit"); }
    int Minerals() { return Store().GetResourceValue(run.Get<Resource>("res_mineral")); }
    int Chemicals() { return Store().GetResourceValue(run.Get<Resource>("res_chemical")); }
    PlayerResources& Store() { return run.Get<PlayerResources>("player_resources"); }
    // Looks for the guid on the gear list, passing over null entries. Being listed and being
    // available are separate states, and the trader's test checks both.
    bool Listed(const char* item) {
        const auto& items = run.Get<ItemList>("item_list").Items;
        return std::ranges::any_of(items,
                                   [&](const IItem* listed) { return listed && listed->Guid() == item; });
    }
    std::vector<std::string> Errors() { return run.log.Texts(LogLevel::Error); }

    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

TEST(ContentStoresEvents, TheTraderSwapsFoodForAMedkitAndTheScannerOnlyWhenTheTinsAreFree) {
    // With 17 tins the trade costs five and leaves 12. With 4 the same card brings no trade and
    // costs one, leaving 3. A refusal leaves the 17 alone and adds two bottles of water.
    const struct {
        const char* Name;
        float Food;
        const char* Card;
        float FoodAfter;
        float WaterGained;
        bool Traded;
        const char* Line;
    } cases[] = {
        {"paid", 17, YES, 12, 0, true,
         "The tins go through the hatch, a medkit and a hand scanner come back. The scanner goes on the gear "
         "list."},
        {"short of the price", 4, YES, 3, 0, false,
         "The trader counts your tins, laughs, and takes one for the fuel."},
        {"refused", 17, NO, 17, 2, false,
         "The trader shrugs and leaves two bottles of water on the step, as a sample."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoresRun game;
        game.NextDayBrings("event_trader_pod");
        // Taken away after the first night, so that a medkit found at the end can only have come
        // from the trade.
        game.Medkit().Remove();
        game.Food().RuntimeData().SetAmount(c.Food);
        // Water is checked as a difference, because its starting amount is not set here, while the
        // food is set to an exact number.
        const float water = game.Water().RuntimeData().Amount();
        game.station.AnswerEvent(c.Card);
        const auto journal = game.Night();
        EXPECT_THAT(journal, Contains(c.Line));
        EXPECT_FLOAT_EQ(game.Food().RuntimeData().Amount(), c.FoodAfter);
        EXPECT_FLOAT_EQ(game.Water().RuntimeData().Amount(), water + c.WaterGained);
        EXPECT_EQ(game.Medkit().RuntimeData().IsAvailable(), c.Traded);
        EXPECT_EQ(game.Listed("item_asset_scanner"), c.Traded);
        // The scanner must be both on the list and usable after a trade, and neither without one.
        EXPECT_EQ(game.run.Get<Item>("item_asset_scanner").RuntimeData().IsAvailable(), c.Traded);
        EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
    }
}

TEST(ContentStoresEvents, TheCutterWearsWithEachCutAndIsRebuiltOnADayAtTheBench) {
    const struct {
        const char* Name;
        // 0 damages the intact cutter.
        int Durability;
        const char* Card;
        // A check instead of a number, because the wear of a cut is drawn and the outcome may also
        // be damage or loss.
        std::function<bool(const Item&)> After;
        int MineralsGained;
        int ChemicalsSpent;
        const char* Line;
    } cases[] = {
        {"a cut with wear to spare", 7, YES,
         [](const Item& cutter) {
             // A cut takes 2 or 3 from the durability, so 7 ends at 5 or 4. From 2, either draw
             // reaches 0, which is why the next case is sure to end in damage.
             return !cutter.IsDamaged() && (cutter.Durability() == 4 || cutter.Durability() == 5);
         },
         3, 0, "The panel comes away clean. Plasma cutter: hot, and a little shorter."},
        {"the last cut", 2, YES,
         [](const Item& cutter) { return cutter.IsDamaged() && cutter.Durability() == 0; }, 3, 0,
         "The panel comes away. Plasma cutter: damaged by the job."},
        {"a cut with a damaged cutter", 0, YES,
         [](const Item& cutter) { return !cutter.RuntimeData().IsAvailable(); }, 3, 0,
         "The panel comes away. Plasma cutter: burnt out for good, and left in the airlock."},
        {"a trim", 5, NO, [](const Item& cutter) { return !cutter.IsDamaged() && cutter.Durability() == 4; },
         0, 0, "Plasma cutter: used only to trim a loose bracket inside. A little wear for a quiet day."},
        {"a rebuild", 0, NO,
         [](const Item& cutter) { return !cutter.IsDamaged() && cutter.Durability() == 6; }, 0, 2,
         "Plasma cutter: rebuilt from spares on the galley table. It works. The galley table does not."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoresRun game;
        game.NextDayBrings("event_cutter_job");
        // Set on the event's own day, after the first night, so nothing earlier can wear the tool
        // further. The same card then leads to a different line for 7, 2 and 0.
        game.Cutter().SetDurability(c.Durability);
        const int minerals = game.Minerals();
        const int chemicals = game.Chemicals();
        game.station.AnswerEvent(c.Card);
        // The night is played inside this check, so it has to stay above the ones that read the
        // cutter and the stores.
        EXPECT_THAT(game.Night(), Contains(c.Line));
        EXPECT_TRUE(c.After(game.Cutter())) << "durability " << game.Cutter().Durability();
        EXPECT_EQ(game.Minerals() - minerals, c.MineralsGained);
        // Counted the other way round from the minerals: before less after, so that a rebuild's
        // two chemicals come out as a positive 2.
        EXPECT_EQ(chemicals - game.Chemicals(), c.ChemicalsSpent);
        EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
    }
}

// The part is drawn on the locker's night and fitted on the next: the item the report names is
// the one it changes.
TEST(ContentStoresEvents, TheWrecksPartIsFittedToTheGearItWasDrawnForOnTheNextNight) {
    // Each case lists the level to expect together with the line that goes with it. Below the top
    // level the result is drawn, so either pair will do, but a line of one with the level of the
    // other fails.
    const struct {
        const char* Name;
        int Level;
        int MineralsGained;
        std::vector<std::pair<int, std::string>> Outcomes;
    } cases[] = {
        {"below the top level",
         1,
         0,
         {{2, "The part from the locker fits. Plasma cutter is now the Tuned plasma cutter."},
          {1, "The part from the locker has the wrong thread. Plasma cutter: worse for the try."}}},
        {"at the top level",
         2,
         2,
         {{2, "The part would fit. Plasma cutter: as good as it gets already. The part goes in the spares "
              "bin."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoresRun game;
        // The level is set before the first night here, and must still be the same after the
        // locker's night.
        game.Cutter().RuntimeData().SetLevel(c.Level);
        game.NextDayBrings("event_wreck_locker");
        game.station.AnswerEvent(YES);
        EXPECT_THAT(game.Night(),
                    Contains("The locker is aboard. Cracking the seal will take until tomorrow night."));
        EXPECT_EQ(game.Cutter().RuntimeData().Level(), c.Level)
            << "nothing is fitted before the seal is cracked";
        // Counted between the two nights, so only what the fitting brings is measured: 2 at the
        // top level, 0 below it.
        const int minerals = game.Minerals();
        // Answers the quiet day that NextDayBrings placed after the locker; its night is when the
        // part is fitted.
        game.station.AnswerEvent(NO);
        const auto journal = game.Night();
        // Picks the first expected outcome whose line is in the journal.
        const auto outcome = std::ranges::find_if(c.Outcomes, [&](const auto& expected) {
            return std::ranges::find(journal, expected.second) != journal.end();
        });
        // Must stop the test, as the next line reads through the iterator.
        ASSERT_NE(outcome, c.Outcomes.end()) << "no outcome line of the part";
        EXPECT_EQ(game.Cutter().RuntimeData().Level(), outcome->first);
        EXPECT_EQ(game.Minerals() - minerals, c.MineralsGained);
        EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
    }
}

// A damaged tool goes off the duty list at one check and comes back patched at the next.
TEST(ContentStoresEvents, TheStockCheckTakesADamagedToolOffDutyAndPatchesItAtTheNextCheck) {
    StoresRun game;
    // Damaged before the night, so the check finds the tool already in that state.
    game.Cutter().SetDamage();
    game.NextDayBrings("event_stock_check");
    game.station.AnswerEvent(YES);
    auto journal = game.Night();
    EXPECT_THAT(journal, Contains("Plasma cutter: damaged. Off the duty list until the next check."));
    // Off duty means disabled; the tool is still owned, and is enabled again at the second check.
    EXPECT_FALSE(game.Cutter().RuntimeData().IsEnabled());

    // It is now the quiet day, so 1 places the second check on the day after. The NO and the night
    // below only get past the quiet day, and that night's page is not needed.
    game.Bring("event_stock_check", 1);
    game.station.AnswerEvent(NO);
    game.Night();
    game.station.AnswerEvent(YES);
    journal = game.Night();
    EXPECT_THAT(journal, Contains("Plasma cutter: patched, back on the duty list."));
    // This line only comes if patching is done before the count of tools on duty; counted first,
    // the cutter would still be off the list.
    EXPECT_THAT(journal, Contains("Plasma cutter: 2 uses of wear left.")) << "patched, then counted on duty";
    EXPECT_TRUE(game.Cutter().RuntimeData().IsEnabled());
    EXPECT_FALSE(game.Cutter().IsDamaged());
    EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
}

// What the rack shows follows the cutter: its damaged look, or nothing once it is lost.
TEST(ContentStoresEvents, ALateLookAtTheToolRackDamagesAnIntactCutterAndScrapsADamagedOne) {
    // From 6 the strike leaves a damaged cutter that is still owned. From 0, damaged already, it
    // is lost, and the rack shows neither look.
    const struct {
        const char* Name;
        int Durability;
        bool Owned;
        const char* Line;
    } cases[] = {
        {"intact", 6, true, "By the time anyone looks, the cell has leaked out. Plasma cutter: damaged."},
        {"damaged already", 0, false,
         "The rock went through a cell that was dead already. Plasma cutter: scrap now."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StoresRun game;
        // Set before the night, so the rack is already drawn to match when the event's day is
        // checked.
        game.Cutter().SetDurability(c.Durability);
        game.NextDayBrings("event_rack_strike");
        // The two must differ: the intact look is drawn exactly when the cutter is not damaged.
        EXPECT_NE(game.station.IsDrawn("Cutter"), game.Cutter().IsDamaged());
        game.station.AnswerEvent(NO);
        EXPECT_THAT(game.Night(), Contains(c.Line));
        // Holds in both cases, since a lost cutter keeps its damaged state. Only availability
        // tells the two apart.
        EXPECT_TRUE(game.Cutter().IsDamaged());
        EXPECT_EQ(game.Cutter().RuntimeData().IsAvailable(), c.Owned);
        EXPECT_EQ(game.station.IsDrawn("CutterDamaged"), c.Owned) << "the rack shows the damaged look";
        EXPECT_FALSE(game.station.IsDrawn("Cutter"));
        EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
    }
}

TEST(ContentStoresEvents, TheSpoiledCrateGivesTinsOrCostsWaterToWashOut) {
    StoresRun game;
    game.NextDayBrings("event_spoiled_crate");
    // Read after the first night and before the answer, so the differences below belong to the
    // crate alone.
    const float food = game.Food().RuntimeData().Amount();
    const float water = game.Water().RuntimeData().Amount();
    game.station.AnswerEvent(YES);
    const auto journal = game.Night();
    // Which outcome comes is drawn, so the test learns it from the journal and then holds the
    // stores to that line.
    const bool saved =
        std::ranges::find(journal, "Under the mould, three tins are still sealed. They go on the shelf.") !=
        journal.end();
    const bool washed =
        std::ranges::find(
            journal, "Nothing in it is fit to eat. Washing the mould out of the hold takes two bottles.") !=
        journal.end();
    // With two bools, being unequal means exactly one is true: both lines at once fail, and so
    // does neither.
    ASSERT_NE(saved, washed) << "one outcome line";
    // Each outcome changes one store only: three tins more with the water untouched, or two
    // bottles less with the food untouched.
    EXPECT_FLOAT_EQ(game.Food().RuntimeData().Amount(), food + (saved ? 3.0f : 0.0f));
    EXPECT_FLOAT_EQ(game.Water().RuntimeData().Amount(), water - (washed ? 2.0f : 0.0f));
    EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
}

// The recycler's weekly flush, brought to tonight: a power cell, its line, and the next flush
// booked a week on.
TEST(ContentStoresEvents, TheRecyclerFlushTakesAPowerCellAndBooksTheNextOneAWeekOn) {
    StoresRun game;
    auto& scheduler = game.run.Get<Scheduler>("scheduler");
    auto& flush = game.run.Get<SystemEvent>("system_recycler_service");
    game.NextDayBrings("event_quiet_day");
    // Zero days ahead means the night about to be played. It is booked after NextDayBrings, whose
    // own night would otherwise have run it.
    scheduler.ScheduleEvent(flush, 0, 0, true);
    const auto& power = game.run.Get<Resource>("res_power");
    // Counted after that first night, so the single cell missing later is the flush's.
    const int cells = game.Store().GetResourceValue(power);
    game.station.AnswerEvent(NO);
    const auto journal = game.Night();
    EXPECT_THAT(journal, Contains("The water recycler ran its weekly flush. One power cell, gone."));
    EXPECT_EQ(game.Store().GetResourceValue(power), cells - 1);
    // The night books it from the day it opens.
    const int day = scheduler.CurrentDay();
    std::vector<int> booked;
    // Entries are matched by the event's address and noted as days from the current one. Other
    // bookings of the flush may stand in the plan, so 7 only has to be among them.
    for (const auto* scheduled : scheduler.Days())
        for (const auto& entry : scheduled->SystemEvents())
            if (entry.Event == &flush) booked.push_back(scheduled->Day() - day);
    EXPECT_THAT(booked, Contains(7));
    EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
}

// Set QUELVAR_SCREENSHOT_DIR to keep the frame for a look.
TEST(ContentStoresScreen, TheRackShowsTheDamagedCutterInTheWindow) {
    ScreenWindow window;
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    // Declared after the window, so the game is destroyed first, while the renderer it draws with
    // still exists.
    StoresRun game(&window.Renderer());
    game.NextDayBrings("event_rack_strike");
    game.station.AnswerEvent(NO);
    game.Night();
    const auto frame = window.DrawFrame(game.station.sceneLayer, game.run.screen, "stores-rack.png");
    const auto prop = *game.station.AreaOf("CutterDamaged");
    // The damaged plate's left half, drawn in the light grey 179, under the rack's rust tint
    // {255, 150, 90}.
    const auto plate =
        frame.At(static_cast<int>(prop.X + prop.Width / 8), static_cast<int>(prop.Y + prop.Height / 2));
    // The tint scales each channel by its share of 255: red 179 x 255/255 = 179, green 179 x
    // 150/255 = 105, blue 179 x 90/255 = 63. The margin of 3 allows for rounding in the drawing.
    EXPECT_NEAR(plate.R, 179, 3);
    EXPECT_NEAR(plate.G, 105, 3);
    EXPECT_NEAR(plate.B, 63, 3);
}

} // namespace
