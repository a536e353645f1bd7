/*
 * Drives a stats journal and reads back three things: its own entry lists, the counters of the
 * lifetime table it feeds, and the record it saves. The journal reads day, place, tutorial and
 * mission state through links into the fixture, so a test changes the game situation by assigning
 * a fixture member before it adds an entry. In these tests an entry is kept whatever that
 * situation is, while the lifetime table moves only when neither a tutorial nor a mission is
 * running. Scene loads, object destruction and label updates need an engine step before their
 * effect is checked.
 */
#include "outcomes/stats/StatsManager.h"

#include "graph/variables/GlobalVariables.h"
#include "outcomes/stats/GetStatValue.h"
#include "outcomes/stats/GlobalStats.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "support/WholeRecordText.h"
#include "survival/decks/PlanetDeck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace quelvar;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using G = GlobalStats;

namespace {

// A journal in a loaded scene, on day 5 at a planet, with the lifetime table.
class StatsManagerTest : public ::testing::Test {
protected:
    StatsManagerTest() {
        // The table gets its identity and its keys before the journal receives a pointer to it,
        // because the tests read and serialize it directly.
        global.SetIdentity("GlobalStats", "globaltStats_1", "GlobalStats");
        global.InitDictionary();
        // The builder is empty, so the scene starts without objects. One step runs between the
        // load and the lookup, and AddJournal dereferences the scene without checking it for null.
        engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Survival");
        Step();
        scene = engine.Scenes().FindScene("Survival");
        stats = &AddJournal("Stats");
    }

    // The links hold addresses and lambdas that capture the fixture, not copies of its values. A
    // journal therefore sees each later change to day, onPlanet, missionOngoing or tutorial, and
    // the fixture must outlive it. No survival data is linked here, which the days-survived test
    // relies on.
    StatsManager& AddJournal(const std::string& name) {
        StatsManagerLinks links;
        links.Global = &global;
        links.IsTutorial = &tutorial;
        links.ActualDay = [this] { return day; };
        links.IsOnPlanet = [this] { return onPlanet; };
        links.IsMissionOngoing = [this] { return missionOngoing; };
        return scene->CreateObject(name).AddComponent<StatsManager>(std::move(links));
    }

    void Step() { engine.Step(platform::Time::FIXED_STEP_SECONDS); }

    // Declared first, so it is listening before the other members are built and is destroyed after
    // them.
    platform::CapturingLogSink log;
    GlobalStats global;
    GlobalBoolVariable tutorial;
    int day = 5;
    bool onPlanet = true;
    bool missionOngoing = false;
    // Members are destroyed in reverse order, so the engine goes before the table, the variable
    // and the flags that the journal's links point to. Moving it above them would leave those
    // links dangling during teardown.
    platform::Engine engine;
    platform::Scene* scene = nullptr;
    StatsManager* stats = nullptr;
};

TEST_F(StatsManagerTest, EntriesTakeTheCurrentDayAndPlace) {
    TestStatsEntry test;
    // Day goes in as 4 and comes out as 5: the journal stamps the entry itself and overrides what
    // the caller filled in.
    test.Day = day - 1;
    stats->AddTestStatsEntry(test);
    // Flipping the flag between the two adds shows that the place is read at each add. The first
    // entry keeps true, the second gets false.
    onPlanet = false;
    stats->AddNeedStatsEntry(NeedStatsEntry{{}, 0.5f, "char_ada", "need_food"});

    ASSERT_EQ(stats->TestStatsEntries().size(), 1u);
    EXPECT_EQ(stats->TestStatsEntries()[0].Day, 5);
    EXPECT_TRUE(stats->TestStatsEntries()[0].OnPlanet);
    EXPECT_FALSE(stats->NeedStatsEntries()[0].OnPlanet);
}

TEST_F(StatsManagerTest, ClosedGateKeepsEntriesButNoLifetimeChange) {
    struct Case {
        const char* Name;
        bool Tutorial;
        bool Mission;
    };
    // Each case sets just one of the two conditions, so either of them must be enough to close the
    // gate.
    for (const auto& run : {Case{"tutorial", true, false}, Case{"mission", false, true}}) {
        SCOPED_TRACE(run.Name);
        global.InitDictionary();
        // Comparing the whole serialized table, not chosen counters, catches a change under any
        // key.
        const std::string before = global.Serialize();
        tutorial.Value = run.Tutorial;
        missionOngoing = run.Mission;

        stats->AddCraftingStatsEntry(CraftingStatsEntry{{}, "item_pipe", EPlannedCraftingAction::UPGRADE, 1});
        stats->AddExpeditionStatsEntry(ExpeditionStatsEntry{{}, true, "dst_a", "char_ada", {"item_pipe"}});
        stats->AddItemCollectedStatsEntry(ItemCollectedStatsEntry{{}, "item_food", false});
        stats->AddScavengeStats(ScavengeEntry{3, 2, true, 1, std::vector<std::string>{"item_pipe"}});
        // A direct add to the table goes through the same gate as the entries do.
        stats->AddGlobalData(G::SURVIVED_DAYS, 1);

        EXPECT_FALSE(stats->CanAddToGlobalStat());
        EXPECT_EQ(global.Serialize(), before);
    }
    // The journal is not reset between the cases, so one entry from each run makes two. That
    // proves the closed gate did not drop them.
    EXPECT_EQ(stats->CraftingStatsEntries().size(), 2u);
    EXPECT_EQ(stats->ItemCollectedStatsEntries().size(), 2u);
}

TEST_F(StatsManagerTest, CraftingAndSystemUpgradesRaiseTheirCounters) {
    // The same item is upgraded twice: the plain counter reaches 2, while the list of unique items
    // holds item_pipe once and reads 1.
    const CraftingStatsEntry upgrade{{}, "item_pipe", EPlannedCraftingAction::UPGRADE, 2};
    stats->AddCraftingStatsEntry(upgrade);
    stats->AddCraftingStatsEntry(upgrade);
    stats->AddCraftingStatsEntry(CraftingStatsEntry{{}, "item_sock", EPlannedCraftingAction::CRAFT, 1});
    // Recycling the sock raises only the recycle counter. The sock puppet counter stays at the 1
    // that crafting gave it.
    stats->AddCraftingStatsEntry(CraftingStatsEntry{{}, "item_sock", EPlannedCraftingAction::RECYCLE, 1});
    // Both system upgrades count towards UPGRADED_SYSTEMS, but only system_b, whose last field is
    // 3 and not 2, enters the list checked below.
    stats->AddSystemUpgradeStatsEntry(
        ShipSystemUpgradeStatsEntry{{}, "system_a", EPlannedCraftingAction::UPGRADE, 2});
    stats->AddSystemUpgradeStatsEntry(
        ShipSystemUpgradeStatsEntry{{}, "system_b", EPlannedCraftingAction::UPGRADE, 3});

    EXPECT_EQ(global.GetData(G::UPGRADED_ITEMS), 2);
    EXPECT_EQ(global.GetData(G::UNIQUE_UPGRADED_ITEM_LIST), 1);
    EXPECT_EQ(global.GetData(G::CRAFTED_ITEMS), 1);
    EXPECT_EQ(global.GetData(G::CRAFTED_SOCK_PUPPETS), 1);
    EXPECT_EQ(global.GetData(G::RECYCLED_ITEMS), 1);
    EXPECT_EQ(global.GetData(G::UPGRADED_SYSTEMS), 2);
    // The list is found by its position in the saved Data array, so adding or moving a key before
    // index 42 makes this check look at another entry.
    const auto lists = nlohmann::json::parse(global.Serialize())["Data"];
    EXPECT_EQ(lists[42]["List"], nlohmann::json::parse(R"(["system_b"])"));

    // The journal's own figures come to 2, 1 and 1. The two system upgrades are not part of the
    // item upgrade count, which would otherwise be 4.
    EXPECT_EQ(stats->GetItemsUpgradedCountStat(), 2);
    EXPECT_EQ(stats->GetItemsCraftedCountStat(), 1);
    EXPECT_EQ(stats->GetItemsRecycledCountStat(), 1);
}

TEST_F(StatsManagerTest, DiscoveredDestinationsFollowTheHighestCount) {
    PlanetDeck planet;
    planet.SetIdentity("PlanetDeck", "deck_p1", "Planet1");
    // Adds one entry for the deck and returns the lifetime value after it, so each expectation
    // below shows the effect of a single add.
    const auto discover = [&](PlanetDeck* deck, int count) {
        stats->AddAvailableDestinationsChangeStatsEntry(
            AvailableDestinationsChangeStatsEntry{{}, {deck}, count});
        return global.GetData(G::PLANET1_DST_DISCOVERED);
    };
    // The value is a running maximum, not a sum: 3 gives 3, then 2 and another 3 leave it at 3,
    // and 5 raises it to 5.
    EXPECT_EQ(discover(&planet, 3), 3);
    EXPECT_EQ(discover(&planet, 2), 3);
    EXPECT_EQ(discover(&planet, 3), 3);
    EXPECT_EQ(discover(&planet, 5), 5);

    const std::string before = global.Serialize();
    // A null deck stands for being in space. Even 9, above the stored 5, changes nothing in the
    // table, yet the entry is kept as the fifth in the journal.
    discover(nullptr, 9);
    EXPECT_EQ(global.Serialize(), before) << "in space no key is touched";
    EXPECT_EQ(stats->AvailableDestinationsStatsEntries().size(), 5u);
}

TEST_F(StatsManagerTest, TestsExpeditionsAndScavengeRunsCountByKind) {
    stats->AddTestStatsEntry(TestStatsEntry{{}, true, true, false, "attr_str", ""});
    stats->AddTestStatsEntry(TestStatsEntry{{}, false, false, true, "attr_agl", "char_ada"});
    // Three attr_int tests with two passes feed the Wits keys, giving 3 made and 2 passed. With
    // the passed strength test and the failed agility test the totals are 5 made and 3 passed.
    for (const bool passed : {true, false, true})
        stats->AddTestStatsEntry(TestStatsEntry{{}, passed, false, false, "attr_int", "char_bo"});
    stats->AddExpeditionStatsEntry(ExpeditionStatsEntry{{}, true, "dst_a", "char_ada", {"item_a", "item_b"}});
    stats->AddExpeditionStatsEntry(ExpeditionStatsEntry{{}, true, "dst_a", "char_bo", {}});
    // The failed expedition still brings its item: 2 + 0 + 1 gives 3 items from the expedition
    // entries.
    stats->AddExpeditionStatsEntry(ExpeditionStatsEntry{{}, false, "dst_b", "char_bo", {"item_c"}});
    // This separately collected item, flagged true, lifts the lifetime count of expedition items
    // from 3 to 4. The journal's own figure stays at 3, since it counts the expedition entries
    // only.
    stats->AddItemCollectedStatsEntry(ItemCollectedStatsEntry{{}, "item_food", true});
    // The two runs add up to 4 + 1 soups, 2 + 1 items and 1 + 0 dead, with one successful
    // evacuation out of two tries. The first run has no id list at all, and the second names
    // item_a twice, which counts as one id.
    stats->AddScavengeStats(ScavengeEntry{4, 2, false, 1, std::nullopt});
    stats->AddScavengeStats(ScavengeEntry{1, 1, true, 0, std::vector<std::string>{"item_a", "item_a"}});

    const std::vector<std::pair<std::string_view, int>> expected{
        {G::TEST_MADE, 5},
        {G::TEST_PASSED, 3},
        {G::TEST_CREW_MADE, 1},
        {G::TEST_CREW_PASSED, 1},
        {G::TEST_STRENGTH_MADE, 1},
        {G::TEST_STRENGTH_PASSED, 1},
        {G::TEST_AGILITY_MADE, 1},
        {G::TEST_AGILITY_PASSED, 0},
        {"TestsWitsMade", 3},
        {"TestsWitsPassed", 2},
        {G::EXPEDITIONS_MADE, 3},
        {G::EXPEDITIONS_SUCCESSFUL, 2},
        {G::ITEMS_COLLECTED_ON_EXPEDITIONS, 4},
        {G::SCAVENGED_SOUPS, 5},
        {G::SCAVENGED_ITEMS, 3},
        {G::TOTAL_TRY_EVACUATIONS, 2},
        {G::SUCCESSFUL_EVACUATIONS, 1},
        {G::TOTAL_CHARACTERS_DEAD_ON_SCAVENGE, 1},
        {G::SCAVENGED_ITEMS_IDS, 1},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(global.GetData(key), value) << key;

    EXPECT_EQ(stats->GetExpeditionCountStat(), 3);
    EXPECT_EQ(stats->GetSuccessfulExpeditionCountStat(), 2);
    // Both successful expeditions went to dst_a, so two successes make one unique destination.
    EXPECT_EQ(stats->GetSuccessfulExpeditionsWithUniqueDestinationsCountStat(), 1);
    EXPECT_EQ(stats->GetItemsCollectedOnExpeditionsCountStat(), 3);
}

TEST_F(StatsManagerTest, RecordWritesEveryListAndReadsOlderRecords) {
    stats->AddYesNoDecisionStatsEntry(YesNoDecisionStatsEntry{{}, true});
    stats->AddRationingStatsEntry(RationingStatsEntry{{}, "item_food", "char_ada"});
    const auto record = nlohmann::json::parse(stats->Serialize());
    // All eleven lists are present although only two have an entry, so a reader of the record can
    // count on each key.
    EXPECT_EQ(record.size(), 11u);
    // Parsed values are compared, so the order of the keys does not matter here. Day and OnPlanet
    // were not given by the caller; they are the fixture's 5 and true.
    EXPECT_EQ(
        record["RationingStatsEntries"][0],
        nlohmann::json::parse(
            R"({"Day":5,"GameState":0,"GameMode":0,"OnPlanet":true,"ItemId":"item_food","CharacterId":"char_ada"})"));
    EXPECT_EQ(record["YesNoDecisionsEntries"][0]["GameMode"], 0);

    // This record has only one of the lists. The absent ones must end up empty and not keep their
    // old content, so the yes decision added above has to be gone.
    stats->Deserialize(R"({"NeedStatsEntries":[{"Day":2,"GameState":0,"GameMode":0,"OnPlanet":false,)"
                       R"("Value":0.25,"CharacterId":"char_bo","NeedId":"need_water"}]})");
    EXPECT_THAT(stats->YesNoDecisionStatsEntries(), IsEmpty());
    EXPECT_THAT(stats->AvailableDestinationsStatsEntries(), IsEmpty());
    ASSERT_EQ(stats->NeedStatsEntries().size(), 1u);
    EXPECT_EQ(stats->NeedStatsEntries()[0].NeedId, "need_water");
    // A list that was absent from the record must still accept entries. The counts of 1 no and 0
    // yes also show that the figures follow the loaded lists.
    stats->AddYesNoDecisionStatsEntry(YesNoDecisionStatsEntry{{}, false});
    EXPECT_EQ(stats->GetNoDecisionCountStat(), 1);
    EXPECT_EQ(stats->GetYesDecisionCountStat(), 0);
}

// Each step grows a list already saved or replaces them all; the next save shows it byte for byte.
TEST_F(StatsManagerTest, EverySaveIsTheWholeRecordAsTheListsGrowAndAfterALoad) {
    // The steps share one journal and run in this order. The first does nothing, so that the
    // journal is saved once while it is still empty.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"empty", [] {}},
        {"a status change", [&] { stats->AddCharacterStatusChangeStatsEntry({}); }},
        {"an expedition", [&] { stats->AddExpeditionStatsEntry({}); }},
        {"an event", [&] { stats->AddEventStatsEntry({}); }},
        {"a second event",
         [&] {
             // Moves to day 6, so the second event differs from the first, which was stamped with
             // day 5.
             ++day;
             stats->AddEventStatsEntry({});
         }},
        {"an upgrade", [&] { stats->AddSystemUpgradeStatsEntry({}); }},
        {"a job", [&] { stats->AddCraftingStatsEntry({}); }},
        {"a test", [&] { stats->AddTestStatsEntry({}); }},
        {"a need",
         [&] {
             // 0.5, and the 0.25 and 0.75 further down, are exact in binary, so rounding cannot
             // disturb the text comparison.
             stats->AddNeedStatsEntry(NeedStatsEntry{{}, 0.5f, "char_ada", "need_food"});
         }},
        {"a ration",
         [&] {
             stats->AddRationingStatsEntry(RationingStatsEntry{{}, "item_food", "char_ada"});
         }},
        {"an item", [&] { stats->AddItemCollectedStatsEntry({}); }},
        {"destinations", [&] { stats->AddAvailableDestinationsChangeStatsEntry({}); }},
        {"a decision",
         [&] {
             stats->AddYesNoDecisionStatsEntry(YesNoDecisionStatsEntry{{}, true});
         }},
        {"loaded with one need of a day before",
         [&] {
             stats->Deserialize(
                 R"({"NeedStatsEntries":[{"Day":2,"GameState":0,"GameMode":0,)"
                 R"("OnPlanet":false,"Value":0.25,"CharacterId":"char_bo","NeedId":"need_water"}]})");
         }},
        {"a need after the load",
         [&] {
             stats->AddNeedStatsEntry(NeedStatsEntry{{}, 0.75f, "char_ada", "need_food"});
         }},
        {"a new game", [&] { stats->ResetData(); }},
        {"the new game's first test", [&] { stats->AddTestStatsEntry({}); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // The raw text is compared, so key order and number format count as well as the values.
        EXPECT_EQ(stats->Serialize(), quelvar::testing::WholeRecordText(*stats)) << what;
    }
}

TEST_F(StatsManagerTest, ADestinationsEntryWritesItsPlanetBackAfterALoad) {
    // The test creates no deck with this id, so the id itself has to survive the load for the save
    // to write it back.
    const std::string saved = R"({"Day":2,"GameState":0,"GameMode":0,"OnPlanet":true,)"
                              R"("Planet":"planet_deck_1","AvailableDestinations":1})";
    // The key must match the record's own spelling letter for letter, or the list would be read as
    // absent.
    stats->Deserialize(R"({"AvailableDestintionsStatsEntries":[)" + saved + "]}");
    const auto record = nlohmann::json::parse(stats->Serialize());
    EXPECT_EQ(record["AvailableDestintionsStatsEntries"][0], nlohmann::json::parse(saved));
}

TEST_F(StatsManagerTest, TheFirstLiveJournalIsTheInstance) {
    EXPECT_EQ(StatsManager::Instance(), stats);
    auto& second = AddJournal("Stats2");
    EXPECT_EQ(StatsManager::Instance(), stats);
    EXPECT_EQ(second.ID(), "MB_StatsManager_Stats2");

    // The destruction is given a step to take effect before the next journal is made. The second
    // journal is still alive but does not move up: the place stays free until the third one is
    // created and takes it.
    platform::Destroy(stats->Object());
    Step();
    auto& third = AddJournal("Stats3");
    EXPECT_EQ(StatsManager::Instance(), &third);
}

TEST_F(StatsManagerTest, DaysSurvivedNeedsSurvivalData) {
    // With no survival data linked, the figure falls back to 0 and a warning is logged.
    EXPECT_EQ(stats->GetDaysSurvivedStat(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No Survival Data set up in StatsManager"));
}

TEST_F(StatsManagerTest, StatLabelsShowTheirFigureOnceWithTheSuffix) {
    global.AddData(G::SURVIVED_DAYS, 7);
    GlobalIntVariable variable;
    variable.Value = 3;
    platform::Label fromStats("Days");
    platform::Label fromVariable("Goals");
    scene->CreateObject("Days").AddComponent<GetStatValue>(
        GetStatValueSettings{"SurvivedDays", nullptr, "/20"}, platform::Weak<platform::Label>(fromStats));
    // This label has both a key and a variable, and the variable wins: it shows 3, not the 7
    // stored under SurvivedDays.
    scene->CreateObject("Goals").AddComponent<GetStatValue>(
        GetStatValueSettings{"SurvivedDays", &variable, ""}, platform::Weak<platform::Label>(fromVariable));
    Step();
    EXPECT_EQ(fromStats.Text, "7/20");
    EXPECT_EQ(fromVariable.Text, "3");

    // The stored value is now 8, but the label keeps the text of its first update.
    global.AddData(G::SURVIVED_DAYS, 1);
    Step();
    EXPECT_EQ(fromStats.Text, "7/20") << "shown once, not refreshed";
}

} // namespace
