/*
 * Checks what workshop jobs do to the store, the items, the systems and the event counters. The
 * job tests start a game, add the manager, plan a job and end days, then read the model; the
 * reservation test works on the workshop's data directly, without a night. Two tests run a table
 * of cases through one body, with a Restart before each row so that it begins with a game of its
 * own.
 */
#include "survival/crafting/CraftingFixture.h"

#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "outcomes/stats/StatsManager.h"
#include "survival/decks/Deck.h"
#include "survival/events/QuelvarEventManager.h"

#include <gmock/gmock.h>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::HasSubstr;

namespace {

using A = EPlannedCraftingAction;

class CraftingModelTest : public CraftingCampaignTest {};

TEST_F(CraftingModelTest, AJobIsPaidOnItsFirstNightAndFinishesInItsLastWithItsResultEvent) {
    // The store starts at 990, 4 and 10, so the amounts show each price: the gel takes 1 chemical,
    // the drill's repair 3 power and its upgrade 5 chemical and 1 mineral. A range of 2..4 in a
    // name allows 2 or 3 nights, while 3..3 gives exactly 3.
    const struct {
        const char* Name;
        A Action;
        const char* Item; // or the scanner
        int MinNights, MaxNights;
        int Chemical, Mineral, Power; // after the payment
        const char* Counter;
        bool LockedWhileOngoing;
    } cases[] = {
        {"crafting a gel, 2..4", A::CRAFT, "asset_gel", 2, 3, 989, 4, 10, "crafted_runs", false},
        {"recycling the drill, 1..1, pays nothing", A::RECYCLE, "asset_drill", 1, 1, 990, 4, 10,
         "recycled_runs", true},
        {"repairing the drill, 2..4", A::REPAIR, "asset_drill", 2, 3, 990, 4, 7, "repaired_runs", true},
        {"upgrading the drill, 3..3", A::UPGRADE, "asset_drill", 3, 3, 985, 3, 10, "upgraded_runs", true},
        {"upgrading the scanner, 1..1", A::UPGRADE, nullptr, 1, 1, 990, 4, 8, "system_upgraded_runs", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Run().StartNewGame();
        AddManager();
        // Fetched inside the loop, since Restart has destroyed the objects of the row before.
        auto* item = c.Item ? &Run().Get<IItem>(c.Item) : nullptr;
        Plan(c.Action, item, item ? nullptr : &Scanner());
        const int levelBefore = item ? item->BaseRuntimeData().Level() : Scanner().SystemLevel();

        // The first night takes the payment and turns the reservation into it, so nothing may stay
        // reserved afterwards.
        Run().EndDay();
        EXPECT_EQ(Amount("res_chemical"), c.Chemical);
        EXPECT_EQ(Amount("res_mineral"), c.Mineral);
        EXPECT_EQ(Amount("res_power"), c.Power);
        for (const auto* id : {"resource_chemical", "resource_mineral", "resource_power"})
            EXPECT_EQ(Reserved(id), 0) << id;
        // A reference, so the checks further down see the state after each later night.
        const auto& data = Workshop().RuntimeData();
        EXPECT_FALSE(data.IsPlanned);
        EXPECT_EQ(data.PlannedCraftingActionData.PlannedCraftingAction, A::NONE);
        // A one-night job is already over here and its total time is back at 0, so its length
        // comes from the row. Longer jobs are asked for the length that was drawn.
        const int total = c.MinNights == 1 && c.MaxNights == 1 ? 1 : data.CraftingTotalTime;
        EXPECT_GE(total, c.MinNights);
        EXPECT_LE(total, c.MaxNights) << "the longest length is never drawn";

        // One night has passed already. With a total of 3 the body runs for nights 1 and 2, checks
        // each time that the job is still going, and its second EndDay is the job's third and last
        // night.
        for (int night = 1; night < total; ++night) {
            EXPECT_TRUE(data.IsOngoing) << "night " << night;
            EXPECT_EQ(data.CraftingCurrentTime, night);
            EXPECT_EQ(Counter(c.Counter), 0);
            if (item) {
                // IsLockable is false while the item is locked, hence the negation.
                EXPECT_EQ(!item->IsLockable(), c.LockedWhileOngoing);
            }
            Run().EndDay();
        }
        EXPECT_FALSE(data.IsOngoing);
        EXPECT_EQ(data.CraftingTotalTime, 0);
        EXPECT_EQ(data.CraftingCurrentTime, 0);
        EXPECT_EQ(data.OngoingCraftingActionData.PlannedCraftingAction, A::NONE);
        EXPECT_EQ(Counter(c.Counter), 1) << "the result event ran in the job's last night";
        if (item) {
            EXPECT_TRUE(item->IsLockable()) << "unlocked";
            EXPECT_EQ(item->BaseRuntimeData().Level(), levelBefore) << "only the result graph changes it";
        } else {
            // The system's level is unchanged as well, but the statistics entry already names the
            // next one.
            EXPECT_EQ(Scanner().SystemLevel(), levelBefore);
            const auto& entries = StatsManager::Instance()->SystemUpgradeEntries();
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].ShipSystemId, "system_scanner");
            EXPECT_EQ(entries[0].SystemLevel, levelBefore + 1);
        }
    }
}

TEST_F(CraftingModelTest, APaymentBeyondTheStoreLeavesItBelowZeroWithoutReservationsAndIsLogged) {
    Run().StartNewGame();
    AddManager();
    Store().SetResource("resource_mineral", 3);
    // A card's reservation of the same resource goes with the payment.
    Store().Lock(GameResource(&Run().Get<Resource>("res_mineral"), 1));
    Workshop().SetSystemLevel(2);
    Plan(A::UPGRADE, nullptr, &Workshop());
    // The night takes 5 mineral from a store of 3, and 3 - 5 = -2. The payment is not cut off at
    // zero, and the planned use is cleared all the same.
    Run().EndDay();
    EXPECT_EQ(Amount("res_mineral"), -2);
    EXPECT_EQ(Reserved("resource_mineral"), 0);
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Error, "left -2"));
}

TEST_F(CraftingModelTest, TwoReservationsOfOnePlanReserveItsCostOnce) {
    Run().StartNewGame();
    // No manager is needed, as reserving and releasing work on the workshop's data and the store
    // alone.
    auto& data = Workshop().RuntimeData();
    data.PlannedCraftingActionData = {A::UPGRADE, &Drill(), nullptr};
    data.LockCraftingResources(Store());
    data.LockCraftingResources(Store());
    // The second call must add nothing: a doubled reservation would read 10 chemical and 2
    // mineral.
    EXPECT_EQ(Reserved("resource_chemical"), 5);
    EXPECT_EQ(Reserved("resource_mineral"), 1);
    // The screen's views count the plan's own reservation as free.
    const auto& chemical = Run().Get<Resource>("res_chemical");
    // The whole stock; with the plan's own 5 taken off it would be 985.
    EXPECT_EQ(Store().GetResourceValueForCraftingUI(chemical, data), 990);
    // The store holds 4 mineral, 1 of them reserved by this very plan. Asking for 4 therefore
    // still fits, and 5 is more than there is.
    EXPECT_TRUE(Store().CanLockForCraftingUI({GameResource(&Run().Get<Resource>("res_mineral"), 4)}, data));
    EXPECT_FALSE(Store().CanLockForCraftingUI({GameResource(&Run().Get<Resource>("res_mineral"), 5)}, data));
    // The second release must find nothing left to give back, or the planned use would drop below
    // zero.
    data.UnlockCraftingResources(Store(), false);
    data.UnlockCraftingResources(Store(), false);
    EXPECT_EQ(Reserved("resource_chemical"), 0);
    EXPECT_EQ(Reserved("resource_mineral"), 0);
}

TEST_F(CraftingModelTest, AnInterruptedJobsEventRunsOnceWhereverTheNightInterruptsIt) {
    // The rows differ in where in the night the job is broken off. From the report layer the event
    // still runs in that same night, hence 0; from the action and system layers it waits for the
    // next night, hence 1.
    const struct {
        const char* Name;
        std::string_view Layer;
        int Order;
        bool TwoEventDay;   // the interruption comes in the first night of day 2, which has two events
        bool SaveAndLoad;   // a fresh game continues the night's save before the event runs
        int RunsAfterNight; // the night, counted from the interruption's, in which the event runs
    } cases[] = {
        {"a report graph", EndOfDayListenerList::REPORT_EVENTS_LAYER, 50, false, false, 0},
        {"the action graph", EndOfDayListenerList::ACTION_EVENTS_LAYER, 50, false, false, 1},
        {"a status enter graph, then a save and a load", EndOfDayListenerList::SYSTEM_EVENTS_LAYER, 50, false,
         true, 1},
        {"the first night of a two-event day", EndOfDayListenerList::SYSTEM_EVENTS_LAYER, 50, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Run().StartNewGame();
        AddManager();
        if (c.TwoEventDay) {
            auto& manager = *SchedulerManager::Instance();
            // Both events are scheduled one day ahead from day 1, which gives day 2 its two
            // events.
            manager.Schedule(Run().Get<SurvivalEvent>("ev_visit"), 1, false);
            manager.ScheduleAdditionalEvent(Run().Get<SurvivalEvent>("ev_storm"), 1);
        }
        Plan(A::UPGRADE, &Drill());
        Run().EndDay(); // the 3-night upgrade starts
        bool interrupted = false;
        // Added only after the first night, because the step runs once and would otherwise be used
        // up in the night that starts the job.
        AddNightStep(c.Layer, c.Order,
                     [&interrupted] { interrupted = CraftingManager::InterruptCrafting(); });
        // The second of the upgrade's three nights, so the job is under way when the step breaks
        // it off.
        Run().EndDay();
        ASSERT_TRUE(interrupted);
        EXPECT_EQ(CraftingManager::GetInterruptedOperation(), A::UPGRADE);
        EXPECT_FALSE(Workshop().RuntimeData().IsOngoing);
        EXPECT_TRUE(Drill().IsLockable());
        // The folder outlives the restart, so Continue picks up the save of the interrupting
        // night. The pending event has to come back from that save, and the new scene needs a
        // manager again.
        if (c.SaveAndLoad) {
            Restart();
            Run().Continue();
            AddManager();
        }
        // Makes sure that the event does not run too early. With 0 the loop is skipped and the
        // counter must already be 1.
        for (int night = 0; night < c.RunsAfterNight; ++night) {
            EXPECT_EQ(Counter("interrupted_runs"), 0);
            Run().EndDay();
        }
        EXPECT_EQ(Counter("interrupted_runs"), 1);
        // The event is handed the item of the broken job. Drill() is looked up again here, so
        // after a reload it is the new game's object.
        EXPECT_EQ(Run().Get<SystemEvent>("ev_interrupted").GetItemParameterByName("CraftItem"), &Drill());
        // One more night shows that the interruption is used up and does not start the event
        // again.
        Run().EndDay();
        EXPECT_EQ(Counter("interrupted_runs"), 1) << "once";
    }
}

TEST_F(CraftingModelTest, ASystemUpgradeCannotBeInterrupted) {
    Run().StartNewGame();
    AddManager();
    Plan(A::UPGRADE, nullptr, &Workshop()); // two nights
    Run().EndDay();
    ASSERT_TRUE(Workshop().RuntimeData().IsOngoing);
    // Both ways are refused: the general one, and the one for a given item, which this job does
    // not have.
    EXPECT_FALSE(CraftingManager::InterruptCrafting());
    EXPECT_FALSE(CraftingManager::InterruptCraftingIfOngoing(Drill()));
    EXPECT_TRUE(Workshop().RuntimeData().IsOngoing);
    EXPECT_TRUE(CraftingManager::IsShipSystemBeingUpgraded(Workshop()));
    // A refused attempt must leave no operation behind that could later count as interrupted.
    EXPECT_EQ(CraftingManager::GetInterruptedOperation(), A::NONE);
}

} // namespace
