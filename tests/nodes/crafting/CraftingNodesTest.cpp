/*
 * Runs the nodes of one authored canvas against a started game and checks both what they return
 * and what they change. A test picks a node by its index in the graph, pulls a typed output from
 * it or executes it, and then looks at ship systems, items, logged event lines or statistics for
 * the effect. Pulling and executing both go through the node's error-handling entry points, so a
 * refused call arrives as an exception whose text can be matched. The fixture starts the game,
 * adds the crafting manager and sets the action phase before a test body runs.
 */
#include "survival/crafting/CraftingFixture.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/events/ExpeditionManagerService.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/runtime/QuelvarNode.h"
#include "outcomes/stats/StatsManager.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/expeditions/ExpeditionManager.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/systems/SimpleSystem.h"

#include <gmock/gmock.h>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::HasSubstr;

namespace {

using A = EPlannedCraftingAction;

// Stands in for the expedition manager: the station is in space with two destinations counted.
struct FakeBay : platform::Trackable, IExpeditionManagerService {
    Character* GetExpeditionCharacter() override { return nullptr; }
    std::vector<IItem*> GetExpeditionItems() override { return {}; }
    // Differs from the 0 that the scene's own manager yields in the bay test, so the recorded
    // number tells which of the two was asked.
    int32_t AvailableDestinationsCount() override { return 2; }
};

// The canvas of tests/fixtures/campaign/assets/workshop_nodes.json, by node index.
class CraftingNodesTest : public CraftingCampaignTest {
protected:
    // The values index Graph().Nodes() directly, so they have to follow the canvas order. A node
    // inserted in the middle of the canvas shifts the ones after it.
    enum Node : size_t {
        UPGRADE_COST = 0,
        RECYCLE_COST = 1,
        NO_ACTION_COST = 2,
        IS_CRAFTING_ONGOING = 3,
        DRILL_UPGRADE_ONGOING = 4,
        DRILL_UPGRADE_PLANNED = 5,
        SYSTEM_UPGRADE_ONGOING = 6,
        SCANNER_LEVEL = 7,
        SCANNER_AVAILABLE = 8,
        INTERRUPTED_OPERATION = 9,
        GET_SUIT = 10,
        GET_NO_SYSTEM = 11,
        DISABLE_WORKSHOP = 12,
        ENABLE_WORKSHOP = 13,
        UPGRADE_SCANNER = 14,
        UPGRADE_BAY = 15,
        DOWNGRADE_SCANNER = 16,
        SCANNER_TO_LEVEL_0 = 17,
        SCANNER_TO_LEVEL_9 = 18,
        USE_DRILL = 19,
        WEAR_DRILL = 20,
        INTERRUPT = 21,
        SKIP_3_DAYS = 22,
        DISABLE_SCANNER = 23,
        USE_GEL = 24,
    };

    CraftingNodesTest() {
        Run().StartNewGame();
        manager = &AddManager();
        Graph().SetCurrentPhase(EQuelvarEventPhase::ACTION);
    }

    ReportEvent& Graph() { return Run().Get<ReportEvent>("crafting_nodes"); }
    // Casting to a reference makes a node of another class throw std::bad_cast here instead of
    // passing on a null pointer.
    QuelvarNode& NodeAt(Node node) { return dynamic_cast<QuelvarNode&>(*Graph().Nodes().at(node)); }
    // T has to be the type the output really has: a wrong one is a node failure, which some tests
    // provoke on purpose.
    template <typename T> T Pull(Node node, int32_t output = 0) {
        return NodeAt(node).GetValueWithErrorHandling<T>(output, Graph());
    }
    void Execute(Node node) { NodeAt(node).ExecuteWithErrorHandling(Graph()); }
    // Catches node execution failures only; another exception leaves the helper and fails the
    // test. A call that succeeds yields "no failure", which contains none of the fragments the
    // tests look for, so a missing failure is noticed too.
    template <typename Call> static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
    // Gives a reference to the first day's list, not a copy. A test that wants to count new lines
    // must store the size before it executes a node.
    const std::vector<EventContentData>& Logged() {
        const auto& days = QuelvarEventManager::Instance()->DayEventContentLists();
        return days.front().EventContentList();
    }
    Item& DurableDrill() { return dynamic_cast<Item&>(Drill()); }
    // A null guid in a table row means that no resource is expected in that slot.
    Resource* ResourceOf(const char* guid) { return guid ? &Run().Get<Resource>(guid) : nullptr; }

    CraftingManager* manager = nullptr;
};

// Outputs 0 to 2 carry the amounts and outputs 3 to 5 the resources in the same order, hence the i
// + 3. For the upgrade, output 1 is 1 and output 4 is res_mineral; slots beyond the cost give 0
// and null.
TEST_F(CraftingNodesTest, TheCostNodeGivesTheFirstThreeEntriesOfTheActionsCost) {
    const struct {
        Node Which;
        int32_t Amounts[3];
        const char* Resources[3];
    } cases[] = {
        {UPGRADE_COST, {5, 1, 0}, {"res_chemical", "res_mineral", nullptr}},
        {RECYCLE_COST, {4, 0, 0}, {"res_power", nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Which));
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Pull<int32_t>(c.Which, i), c.Amounts[i]);
            EXPECT_EQ(Pull<Resource*>(c.Which, i + 3), ResourceOf(c.Resources[i]));
        }
    }
    EXPECT_EQ(Pull<int32_t>(NO_ACTION_COST, 0), 0);
    // Without an action even a resource output is reported as an int, so asking for a Resource
    // pointer fails on the type instead of returning null.
    EXPECT_THAT(FailureOf([this] { Pull<Resource*>(NO_ACTION_COST, 3); }), HasSubstr("of the type int, not"));
    EXPECT_THAT(FailureOf([this] { Pull<float>(UPGRADE_COST, 0); }), HasSubstr("of the type int, not"));
    // Index 6 is the first one past the six outputs, and the message has to name it.
    EXPECT_THAT(FailureOf([this] { Pull<int32_t>(UPGRADE_COST, 6); }), HasSubstr("6"));
}

// Planned and ongoing exclude each other: the end of the day turns the first into the second.
// Interrupting ends the ongoing job and leaves its kind behind for the interrupted-operation node.
TEST_F(CraftingNodesTest, AJobIsPlannedTodayAndOngoingFromTheNightOn) {
    Plan(A::UPGRADE, &Drill());
    EXPECT_TRUE(Pull<bool>(DRILL_UPGRADE_PLANNED));
    EXPECT_FALSE(Pull<bool>(DRILL_UPGRADE_ONGOING));
    EXPECT_FALSE(Pull<bool>(IS_CRAFTING_ONGOING));
    Run().EndDay();
    EXPECT_FALSE(Pull<bool>(DRILL_UPGRADE_PLANNED));
    EXPECT_TRUE(Pull<bool>(DRILL_UPGRADE_ONGOING));
    EXPECT_TRUE(Pull<bool>(IS_CRAFTING_ONGOING));
    EXPECT_FALSE(Pull<bool>(SYSTEM_UPGRADE_ONGOING)) << "an item job is no system upgrade";

    EXPECT_EQ(Pull<std::string>(INTERRUPTED_OPERATION), "none");
    Execute(INTERRUPT);
    EXPECT_EQ(Pull<std::string>(INTERRUPTED_OPERATION), "upgrade");
    EXPECT_FALSE(Pull<bool>(IS_CRAFTING_ONGOING));
    Execute(INTERRUPT); // idle: nothing changes
    EXPECT_EQ(Pull<std::string>(INTERRUPTED_OPERATION), "upgrade");

    // Planning works again only because the interrupt left the workshop idle. The item is null and
    // the system is given, so the system node answers true and the drill node false.
    Plan(A::UPGRADE, nullptr, &Workshop());
    Run().EndDay();
    EXPECT_TRUE(Pull<bool>(SYSTEM_UPGRADE_ONGOING));
    EXPECT_FALSE(Pull<bool>(DRILL_UPGRADE_ONGOING));
}

// The nodes keep the level between 1 and the top of 3: setting 0 gives 1, setting 9 gives 3, and a
// downgrade at 1 or an upgrade at 3 changes nothing.
TEST_F(CraftingNodesTest, SystemNodesChangeLevelAndStateWithinTheirBounds) {
    auto& scanner = Scanner();
    const struct {
        const char* Name;
        int LevelBefore;
        Node Which;
        int LevelAfter;
    } cases[] = {
        {"upgrade 2 of 3", 2, UPGRADE_SCANNER, 3},   {"upgrade at the top", 3, UPGRADE_SCANNER, 3},
        {"downgrade at 1", 1, DOWNGRADE_SCANNER, 1}, {"downgrade at 3", 3, DOWNGRADE_SCANNER, 2},
        {"set level 0", 2, SCANNER_TO_LEVEL_0, 1},   {"set level 9 of 3", 2, SCANNER_TO_LEVEL_9, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row sets its own starting level, so no row depends on what the one before left.
        scanner.SetSystemLevel(c.LevelBefore);
        Execute(c.Which);
        EXPECT_EQ(scanner.SystemLevel(), c.LevelAfter);
        EXPECT_EQ(Pull<int32_t>(SCANNER_LEVEL), c.LevelAfter);
    }
    EXPECT_THAT(FailureOf([this] { Pull<float>(SCANNER_LEVEL); }), HasSubstr("of the type int, not"));
    EXPECT_EQ(Pull<ShipSystem*>(GET_SUIT), &Run().Get<ShipSystem>("system_suit"));
    EXPECT_THAT(FailureOf([this] { Pull<ShipSystem*>(GET_NO_SYSTEM); }), HasSubstr("no ship system"));
    // Changing the scanner's level records no destinations; the bay test below shows the system
    // that does.
    EXPECT_TRUE(StatsManager::Instance()->AvailableDestinationsStatsEntries().empty());
}

TEST_F(CraftingNodesTest, DisablingShowsTheGivenReasonsOrTheDefaultsAndAPlainSystemOnlyWarns) {
    auto& workshop = Workshop();
    Execute(DISABLE_WORKSHOP);
    EXPECT_FALSE(workshop.IsAvailable());
    EXPECT_EQ(workshop.RuntimeData().BlockedPanel.Title.Term, "WORKSHOP_BLOCKED");
    EXPECT_EQ(workshop.RuntimeData().BlockedPanel.Description.Term, "WHY_GIVEN");
    Execute(ENABLE_WORKSHOP);
    EXPECT_TRUE(workshop.IsAvailable());
    // Enabling also replaces the reason given by the disable node: WHY_GIVEN is gone from the
    // description.
    EXPECT_EQ(workshop.RuntimeData().BlockedPanel.Description.Term, "WORKSHOP_BLOCKED_WHY");

    // Made available first, so that the false read below is the work of the node. The system is
    // disabled even though the warning is logged.
    Scanner().SetIsAvailable(true);
    Execute(DISABLE_SCANNER);
    EXPECT_FALSE(Pull<bool>(SCANNER_AVAILABLE));
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Warning,
                                   "Scanner System does not implements displaying blocked reason."));
}

TEST_F(CraftingNodesTest, UpgradingTheBayRecordsItsDestinationsEachTimeThroughTheExpeditionManager) {
    auto& bay = Run().Get<ShipSystem>("system_expedition");
    Execute(UPGRADE_BAY); // the scene's manager, in space
    EXPECT_EQ(bay.SystemLevel(), 2);
    FakeBay fake;
    ExpeditionManagerService::Install(fake, fake.LifetimeToken());
    // The level stays at 2, yet a second entry is recorded: the record belongs to the execution,
    // not to a change of level.
    Execute(UPGRADE_BAY); // already at its top
    const auto& entries = StatsManager::Instance()->AvailableDestinationsStatsEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].AvailableDestinations, 0);
    EXPECT_EQ(entries[1].AvailableDestinations, 2);
    EXPECT_EQ(entries[1].Planet.Deck, nullptr);
    EXPECT_EQ(bay.SystemLevel(), 2);
    // Both managers have to go before the last call. With the fake uninstalled and the scene's own
    // destroyed, the upgrade has nobody to ask and fails.
    ExpeditionManagerService::Uninstall(fake);
    platform::Destroy(*static_cast<platform::Component*>(ExpeditionManager::Instance()));
    Run().Step();
    EXPECT_THAT(FailureOf([this] { Execute(UPGRADE_BAY); }), HasSubstr("expedition manager"));
}

// One use of a drill at durability 1 damages it but keeps it, and one use of a damaged drill loses
// it. Heavy wear on a sound drill at 30 does neither and logs nothing.
TEST_F(CraftingNodesTest, UsingAnItemShowsWhatItLost) {
    const struct {
        const char* Name;
        Node Which;
        int Durability; // of the drill before
        bool Damaged;
        bool Available; // after
        bool DamagedAfter;
        size_t Lines;
        bool DamagedLine;
    } cases[] = {
        {"durability 1 damages it: the damaged line only", USE_DRILL, 1, false, true, true, 1, true},
        {"a damaged drill is lost: the subtraction line", USE_DRILL, 0, true, false, false, 1, false},
        {"heavy wear on 30 is lost only from damage", WEAR_DRILL, 30, false, true, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& drill = DurableDrill();
        // The rows share one drill, and the second row loses it. Adding it, marking it available
        // and setting its durability gives the third row a usable drill again.
        drill.Add();
        drill.RuntimeData().SetIsAvailable(true);
        drill.SetDurability(c.Durability);
        if (c.Damaged) drill.SetDamage();
        const size_t before = Logged().size();
        Execute(c.Which);
        EXPECT_EQ(drill.RuntimeData().IsAvailable(), c.Available);
        EXPECT_EQ(drill.IsDamaged(), c.DamagedAfter);
        // Has to stop the test on a mismatch: the checks on back() below mean something only if
        // the last line was added by this use.
        ASSERT_EQ(Logged().size(), before + c.Lines);
        if (c.Lines) {
            EXPECT_EQ(Logged().back().Damaged, c.DamagedLine);
            EXPECT_EQ(Logged().back().Item, &drill);
        }
    }
    // Reads what the heavy-wear row left, so that row must stay last. Starting from 30, a wear of
    // 10 to 19 leaves 11 to 20.
    const int left = DurableDrill().Durability();
    EXPECT_GE(left, 30 - 19);
    EXPECT_LE(left, 30 - 10);

    auto& gel = dynamic_cast<ConsumableRemedium&>(Gel());
    Execute(USE_GEL);
    EXPECT_FLOAT_EQ(gel.RuntimeData().Amount(), 1.0f);
    EXPECT_EQ(Logged().back().IconType, ETextIconContentType::SUBTRACTION);
    // This is the amount lost, while the 1.0 checked on the gel itself is the amount left.
    EXPECT_FLOAT_EQ(Logged().back().Amount, 1.0f);
}

TEST_F(CraftingNodesTest, SkippingDaysAsksTheScheduler) {
    // No day is ended here; the node's effect is read as the number held by the scheduler.
    Execute(SKIP_3_DAYS);
    EXPECT_EQ(Run().Get<Scheduler>("scheduler").DaysToSkip(), 3);
}

} // namespace
