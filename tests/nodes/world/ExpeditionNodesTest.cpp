/*
 * Runs the nodes that query and change expeditions, their destinations and threats, and compares
 * the results with the campaign's own objects. Query nodes are pulled output by output; changing
 * nodes are executed, and the change is then read from the destination, the threat, another node
 * or the recorded statistics. Two rules run through the tests: a connected input wins over the
 * authored one, and a change made before a node fails stays. Lists come in two sorts, a fresh one
 * at each pull or the destination's own, and comparing pointers tells them apart.
 */
#include "survival/expeditions/ExpeditionFixture.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/runtime/QuelvarNode.h"
#include "graph/values/NodeList.h"
#include "outcomes/stats/StatsManager.h"
#include "survival/items/Resource.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The canvas of tests/fixtures/campaign/assets/expedition_nodes.json, by node index.
class ExpeditionNodesTest : public ExpeditionCampaignTest {
protected:
    enum Node : size_t {
        CURRENT_DESTINATION = 0,
        CHARACTER = 1,
        ITEMS = 2,
        THE_CAVE = 3,
        THE_GAS = 4,
        ONGOING = 5,
        PLANNED = 6,
        PIT_LOCKED = 7,            // authored pit, unconnected
        CONNECTED_CAVE_LOCKED = 8, // authored pit, connected to the cave
        CAVE_HAS_GAS = 9,
        GAS_BLOCKED = 10,
        BREAK_LAKE = 11,
        BREAK_CONNECTED_CAVE = 12,
        HAS_THREAT_OF_NOTHING = 13,
        ADD_SOUP_TO_CAVE = 14,
        REMOVE_KNIFE_FROM_CAVE = 15,
        ADD_BEASTS_TO_CAVE = 16,
        REMOVE_GAS_FROM_LAKE = 17,
        BLOCK_GAS = 18,
        UNBLOCK_GAS = 19,
        LOCK_CAVE = 20,
        UNLOCK_RIDGE = 21,
        REMOVE_KNIFE_FROM_EXPEDITION = 22,
        ADD_BEASTS_TO_NOTHING = 23,
        LOCK_LAKE_WITHOUT_OUT = 24,
    };

    ReportEvent& Graph() { return Run().Get<ReportEvent>("expedition_nodes"); }
    QuelvarNode& NodeAt(Node node) { return dynamic_cast<QuelvarNode&>(*Graph().Nodes().at(node)); }
    // A type the output cannot give is a failure, not a conversion: the int32_t pull of ONGOING, a
    // bool, throws.
    template <typename T> T Pull(Node node, int32_t output = 0) {
        return NodeAt(node).GetValueWithErrorHandling<T>(output, Graph());
    }
    // Run() is the campaign in this fixture, so a node is started with Execute.
    void Execute(Node node) { NodeAt(node).ExecuteWithErrorHandling(Graph()); }
    // Catches any standard exception, not just node failures, so a test has to check the text to
    // know which failure it got.
    template <typename Call> static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "no failure";
    }
    ExpeditionThreat& Threat(const char* guid) { return Run().Get<ExpeditionThreat>(guid); }
    const std::vector<AvailableDestinationsChangeStatsEntry>& Entries() {
        return StatsManager::Instance()->AvailableDestinationsStatsEntries();
    }
};

TEST_F(ExpeditionNodesTest, TheExpeditionQueriesReadTheRunningExpeditionAndKeepItAfterTheReturn) {
    StartOnPlanet();
    EXPECT_FALSE(Pull<bool>(ONGOING));
    // Planning does not send the expedition; EndDay below does. That turns PLANNED off and ONGOING
    // on, and gives the destination query its value.
    Plan("dest_cave", Bo(), {&Knife()});
    EXPECT_TRUE(Pull<bool>(PLANNED));
    EXPECT_EQ(Pull<ExpeditionDestination*>(CURRENT_DESTINATION), nullptr) << "planned is not sent";
    Run().EndDay();
    EXPECT_TRUE(Pull<bool>(ONGOING));
    EXPECT_FALSE(Pull<bool>(PLANNED));
    EXPECT_EQ(Pull<ExpeditionDestination*>(CURRENT_DESTINATION), &Destination("dest_cave"));
    EXPECT_EQ(Pull<Character*>(CHARACTER), &Bo());
    // Both lists are held at the same time, so differing pointers mean two lists and not one
    // address used again.
    const auto first = Pull<std::shared_ptr<TypedList<IItem>>>(ITEMS);
    const auto second = Pull<std::shared_ptr<TypedList<IItem>>>(ITEMS);
    EXPECT_THAT(first->Elements, ElementsAre(&Knife()));
    EXPECT_NE(first, second) << "a new list at every pull";

    Execute(REMOVE_KNIFE_FROM_EXPEDITION);
    EXPECT_FALSE(Knife().RuntimeData().IsOnExpedition());
    EXPECT_THAT(Pull<std::shared_ptr<TypedList<IItem>>>(ITEMS)->Elements, ElementsAre(&Knife()))
        << "still listed, only no longer coming back";

    // Revoking ends the expedition but leaves its member and destination readable. The items are
    // checked after the next EndDay, by when their list is empty.
    Manager().ForceRevokeExpedition();
    EXPECT_FALSE(Pull<bool>(ONGOING));
    EXPECT_EQ(Pull<Character*>(CHARACTER), &Bo()) << "the last expedition's member";
    EXPECT_EQ(Pull<ExpeditionDestination*>(CURRENT_DESTINATION), &Destination("dest_cave"));
    Run().EndDay();
    EXPECT_THAT(Pull<std::shared_ptr<TypedList<IItem>>>(ITEMS)->Elements, IsEmpty());
}

TEST_F(ExpeditionNodesTest, DestinationAndThreatQueriesTakeTheConnectedValueOverTheAuthoredOne) {
    StartOnPlanet();
    // The second row is the telling one: its node has the locked pit authored, so reading that
    // instead of the connected cave would give true.
    const struct {
        const char* Name;
        Node Which;
        bool Expected;
    } before[] = {
        {"the authored pit is locked", PIT_LOCKED, true},
        {"the connected cave is not", CONNECTED_CAVE_LOCKED, false},
        {"the cave has gas", CAVE_HAS_GAS, true},
        {"the gas is not blocked", GAS_BLOCKED, false},
    };
    for (const auto& c : before) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Pull<bool>(c.Which), c.Expected);
    }
    Execute(BLOCK_GAS);
    EXPECT_TRUE(Pull<bool>(GAS_BLOCKED));
    EXPECT_TRUE(Pull<bool>(CAVE_HAS_GAS)) << "a blocked threat stays listed";
    Execute(UNBLOCK_GAS);
    EXPECT_FALSE(Pull<bool>(GAS_BLOCKED));
    // PIT_LOCKED gave true above and the same node now gives false, so the state is read at the
    // pull and not kept from loading.
    Manager().UnlockExpeditionDestination(Destination("dest_pit"));
    EXPECT_FALSE(Pull<bool>(PIT_LOCKED));

    EXPECT_EQ(Pull<ExpeditionDestination*>(THE_CAVE), &Destination("dest_cave"));
    EXPECT_EQ(Pull<ExpeditionThreat*>(THE_GAS), &Threat("threat_gas"));
    // These nodes have one output, at index 0, so 1 is the first index that does not exist.
    for (const Node single : {THE_CAVE, THE_GAS, ONGOING})
        EXPECT_THAT(FailureOf([&] { Pull<NodeValue>(single, 1); }), HasSubstr("1"));
    EXPECT_THAT(FailureOf([this] { Pull<int32_t>(ONGOING); }), HasSubstr("bool"));
    EXPECT_THAT(FailureOf([this] { Pull<bool>(HAS_THREAT_OF_NOTHING); }),
                HasSubstr("no expedition destination"));
}

// The values sit at outputs 0 to 8, which is why 9 is the failing index at the end. Output 5 gives
// items, 6 resources, 7 threats and 8 the icon name. Items and resources are read from the cave,
// the others from the lake.
TEST_F(ExpeditionNodesTest, BreakingADestinationGivesItsNineValuesAndItsOwnThreatList) {
    StartOnPlanet();
    const auto& lake = Destination("dest_lake");
    EXPECT_EQ(Pull<LocalizedString>(BREAK_LAKE, 0).Term, "DEST_LAKE");
    EXPECT_EQ(Pull<LocalizedString>(BREAK_LAKE, 1).Term, "DEST_LAKE_TEXT");
    EXPECT_EQ(Pull<int32_t>(BREAK_LAKE, 2), 1);
    EXPECT_TRUE(Pull<bool>(BREAK_LAKE, 3));
    EXPECT_EQ(Pull<QuelvarEvent*>(BREAK_LAKE, 4), lake.Event());
    EXPECT_EQ(Pull<std::string>(BREAK_LAKE, 8), "icon_dest_lake");
    const auto threats = Pull<std::shared_ptr<ThreatNodeList>>(BREAK_LAKE, 7);
    EXPECT_EQ(threats, Pull<std::shared_ptr<ThreatNodeList>>(BREAK_LAKE, 7)) << "the destination's own list";
    EXPECT_THAT(threats->Elements, ElementsAre(&Threat("threat_gas"), &Threat("threat_beasts")));
    // threats is not pulled again: the removal shows through the pointer taken before it.
    Execute(REMOVE_GAS_FROM_LAKE);
    EXPECT_THAT(threats->Elements, ElementsAre(&Threat("threat_beasts")));

    // Connected to the cave, whatever is authored on the node.
    EXPECT_EQ(Pull<LocalizedString>(BREAK_CONNECTED_CAVE, 0).Term, "DEST_CAVE");
    const auto items = Pull<std::shared_ptr<TypedList<IItem>>>(BREAK_CONNECTED_CAVE, 5);
    EXPECT_THAT(items->Elements, ElementsAre(&Knife()));
    EXPECT_NE(items, Pull<std::shared_ptr<TypedList<IItem>>>(BREAK_CONNECTED_CAVE, 5));
    EXPECT_THAT(Pull<std::shared_ptr<TypedList<Resource>>>(BREAK_CONNECTED_CAVE, 6)->Elements,
                ElementsAre(&Run().Get<Resource>("res_mineral"), &Run().Get<Resource>("res_power")));
    EXPECT_THAT(FailureOf([this] { Pull<NodeValue>(BREAK_LAKE, 9); }), HasSubstr("9"));
}

TEST_F(ExpeditionNodesTest, AddingWhatIsListedAndRemovingWhatIsNotChangeNothing) {
    StartOnPlanet();
    auto& cave = Destination("dest_cave");
    // The steps build on each other, so each row holds the full lists expected after it. Order
    // counts too: soup goes behind the knife and the beasts behind the gas.
    const struct {
        const char* Name;
        Node Which;
        std::vector<IItem*> Items;
        std::vector<ExpeditionThreat*> Threats;
    } steps[] = {
        {"soup added", ADD_SOUP_TO_CAVE, {&Knife(), &Soup()}, {&Threat("threat_gas")}},
        {"soup again: no second entry", ADD_SOUP_TO_CAVE, {&Knife(), &Soup()}, {&Threat("threat_gas")}},
        {"knife removed", REMOVE_KNIFE_FROM_CAVE, {&Soup()}, {&Threat("threat_gas")}},
        {"knife again: nothing", REMOVE_KNIFE_FROM_CAVE, {&Soup()}, {&Threat("threat_gas")}},
        {"beasts added", ADD_BEASTS_TO_CAVE, {&Soup()}, {&Threat("threat_gas"), &Threat("threat_beasts")}},
        {"beasts again: no second entry",
         ADD_BEASTS_TO_CAVE,
         {&Soup()},
         {&Threat("threat_gas"), &Threat("threat_beasts")}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        Execute(step.Which);
        EXPECT_EQ(cave.Items(), step.Items);
        EXPECT_EQ(cave.Threats()->Elements, step.Threats);
    }
    // An item listed twice loses one occurrence per removal.
    cave.Items() = {&Knife(), &Soup(), &Knife()};
    // The first match goes: knife, soup, knife becomes soup, knife.
    Execute(REMOVE_KNIFE_FROM_CAVE);
    EXPECT_THAT(cave.Items(), ElementsAre(&Soup(), &Knife()));
}

TEST_F(ExpeditionNodesTest, LockingAndUnlockingRecordTheAvailableDestinationsAfterTheChange) {
    Run().StartNewGame(3);
    Bay().SetIsAvailable(true);
    // No planet has been set active yet, so the entry has a null deck and counts 0.
    Execute(LOCK_CAVE);
    // Stops the test on an empty list, which the index accesses below could not take.
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].Planet.Deck, nullptr) << "in space";
    EXPECT_EQ(Entries()[0].AvailableDestinations, 0);

    // Undoes the lock made in space, so the first row below locks a cave that is open again.
    Destination("dest_cave").SetEnabled(true);
    Planet("planet_one").SetActive(true);
    const struct {
        const char* Name;
        Node Which;
        int Available; // of the cave, the ridge (level 2), the lake and the locked pit
    } cases[] = {
        {"the cave locked leaves the lake", LOCK_CAVE, 1},
        {"locked again: another entry with the same count", LOCK_CAVE, 1},
        {"the ridge unlocked is still out of the bay's reach", UNLOCK_RIDGE, 1},
    };
    // Starts at 1 for the entry recorded in space. The assertion evaluates its arguments once, so
    // ++entries asks for exactly one more entry per node, even where the available count repeats.
    size_t entries = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Execute(c.Which);
        ASSERT_EQ(Entries().size(), ++entries);
        EXPECT_EQ(Entries().back().Planet.Deck, &Planet("planet_one"));
        EXPECT_EQ(Entries().back().AvailableDestinations, c.Available);
    }
    // The unlocking did work: the count stayed at 1 because of the bay's reach, not because the
    // ridge is still locked.
    EXPECT_TRUE(Destination("dest_ridge").Enabled());
}

TEST_F(ExpeditionNodesTest, AMissingDestinationFailsBeforeTheChangeAndAnOpenOutAfterIt) {
    StartOnPlanet();
    EXPECT_THAT(FailureOf([this] { Execute(ADD_BEASTS_TO_NOTHING); }),
                HasSubstr("no expedition destination"));
    EXPECT_THAT(FailureOf([this] { Execute(LOCK_LAKE_WITHOUT_OUT); }), HasSubstr("output is not connected"));
    EXPECT_FALSE(Destination("dest_lake").Enabled()) << "the change stays made";
    EXPECT_EQ(Entries().size(), 1u) << "and recorded";
}

} // namespace
