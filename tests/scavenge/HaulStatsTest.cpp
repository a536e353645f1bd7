/*
 * Checks what the end of a run adds to the lifetime totals and which achievement calls follow.
 * Each case fills the lifetime values, the soup and the crew, calls AddStats once, and compares
 * the recorded calls and the totals. The calls use lifetime values that already include this run,
 * so their numbers show that the totals were written first. A lost run counts as a try but brings
 * in no haul.
 */
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeAchievementsDatabase.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "scavenge/run/ScavengeManager.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAreArray;

namespace {

using G = GlobalStats;

// Writes the calls down in order; the achievements listed are achieved already.
class RecordingAchievements : public IAchievementProgress {
public:
    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::set<std::string, std::less<>> Achieved;
    std::vector<std::string> Calls;

    bool IsAchieved(std::string_view achievement) const override { return Achieved.contains(achievement); }
    void UnlockAchievement(std::string_view achievement) override {
        Calls.push_back("unlock " + std::string(achievement));
    }
    // Written as "HandsFull 2/12", so a case can compare name, progress, goal and order as plain
    // text.
    void ProgressAchievement(std::string_view achievement, int current, int goal) override {
        Calls.push_back(std::string(achievement) + " " + std::to_string(current) + "/" +
                        std::to_string(goal));
    }
};

// The Before fields are lifetime values from earlier runs and the Now fields are this run's haul.
// Calls lists what is expected, in order, and TotalItems and LeftForDead are the totals expected
// after the run.
struct HaulCase {
    const char* Name;
    bool Won;
    int SoupsBefore;
    std::vector<std::string> IdsBefore;
    int SoupsNow;
    int CrewNow;
    std::set<std::string, std::less<>> Achieved;
    std::vector<std::string> Calls;
    int TotalItems;
    int LeftForDead;
};

// A run manager that stays asleep, over a database of a tool owned twice over, a kit owned
// before the run, a lost spanner, the soup and a crew list.
class HaulStatsTest : public quelvar::platform::testing::EngineTest,
                      public ::testing::WithParamInterface<HaulCase> {
protected:
    HaulStatsTest() : scene(LoadNow("Ship")) {
        global.SetIdentity("GlobalStats", "global_stats", "GlobalStats");
        global.InitDictionary();
        Load(tool, "tool");
        Load(kit, "kit");
        Load(spanner, "spanner");
        // Available means owned. The spanner is left unavailable, so it is in the database but
        // counts for nothing.
        tool.RuntimeData().SetIsAvailable(true);
        kit.RuntimeData().SetIsAvailable(true);
        toolData.survivalItemRef = &tool;
        kitData.survivalItemRef = &kit;
        spannerData.survivalItemRef = &spanner;
        soupData.survivalItemRef = &soup;
        crewMember.characterList = &crew;
        crewMember.character = &joiner;
        crewData.survivalItemRef = &crewMember;
        database.Soup = &soupData;
        // The tool's amounts of 2 to 3 do not matter to the total: it counts as one kind, the kit
        // as another, and the soup is counted apart. That gives the 2 items of the won cases.
        database.scavangeItems = {{&toolData, {2, 3}}, {&soupData, {}}, {&kitData, {}}, {&spannerData, {}}};
        database.characterList = {{&crewData, {}}};

        auto& holder = scene.CreateObject("Run");
        // The holder is never made active, so AddStats can be called with no run started.
        holder.SetActive(false);
        ShipGeneratorSettings settings;
        settings.ItemsDatabase = &database;
        auto& generator = holder.AddComponent<ShipGenerator>(settings);
        StatsManagerLinks statsLinks;
        statsLinks.Global = &global;
        auto& stats = holder.AddComponent<StatsManager>(statsLinks);
        achievementsDatabase.Progress = &achievements;
        ScavengeManager::Links links;
        links.Generator = &generator;
        links.Stats = &stats;
        links.Achievements = &achievementsDatabase;
        manager = &holder.AddComponent<ScavengeManager>(ScavengeManager::Settings{}, links);
    }

    // Gives the item its id by the normal loading path, from a record such as {"_staticData":
    // {"_itemId": "tool"}}. The ids matter because lifetime item kinds are told apart by them.
    static void Load(IItem& item, const std::string& id) {
        const auto record = nlohmann::ordered_json::parse(R"({"_staticData": {"_itemId": ")" + id + R"("}})");
        ContentReport report;
        JsonAssetReader reader(record, "items.json", id, report);
        item.Load(reader);
    }

    Scene& scene;
    GlobalStats global;
    Remedium tool, kit, spanner;
    ConsumableRemedium soup;
    Character joiner;
    // Owns the crew that a case adds. The list gets plain pointers, and these stay valid when the
    // vector grows because each Character has its own allocation.
    std::vector<std::unique_ptr<Character>> listed;
    CharacterList crew;
    ScavengeCharacterItem crewMember;
    ScavangeItemData toolData, kitData, spannerData, soupData, crewData;
    ScavangeItemsDatabase database;
    RecordingAchievements achievements;
    ScavengeAchievementsDatabase achievementsDatabase;
    ScavengeManager* manager = nullptr;
};

TEST_P(HaulStatsTest, TotalsGoToTheJournalAndTheChecksReadTheLifetimeValuesAfterThem) {
    const auto& row = GetParam();
    global.AddData(G::SCAVENGED_SOUPS, row.SoupsBefore);
    for (const auto& id : row.IdsBefore)
        global.AddDataToList(G::SCAVENGED_ITEMS_IDS, id);
    // The added half shows that a started soup does not count: 5.5 is taken as 5.
    soup.RuntimeData().SetAmount(static_cast<float>(row.SoupsNow) + 0.5f);
    for (int index = 0; index < row.CrewNow; ++index)
        crew.AddCharToList(listed.emplace_back(std::make_unique<Character>()).get());
    achievements.Achieved = row.Achieved;

    manager->AddStats(row.Won);

    EXPECT_THAT(achievements.Calls, ElementsAreArray(row.Calls));
    EXPECT_EQ(global.GetData(G::SCAVENGED_ITEMS), row.TotalItems);
    // For the first case this is 110 + 5 = 115; for the lost run it stays at 3 although 4 soups
    // were held.
    EXPECT_EQ(global.GetData(G::SCAVENGED_SOUPS), row.SoupsBefore + (row.Won ? row.SoupsNow : 0));
    // A won run with four crew members leaves 1 for dead and one with three leaves 2, while the
    // lost run adds none here.
    EXPECT_EQ(global.GetData(G::TOTAL_CHARACTERS_DEAD_ON_SCAVENGE), row.LeftForDead);
    EXPECT_EQ(global.GetData(G::TOTAL_TRY_EVACUATIONS), 1);
    EXPECT_EQ(global.GetData(G::SUCCESSFUL_EVACUATIONS), row.Won ? 1 : 0);
}

// In the second case the earlier ids tool and rope meet this run's tool and kit, which makes three
// different ids, hence 3/12. Progress may pass its goal, as 115/111 does. Achievements already
// held get no second unlock, but HandsFull and SoupOdyssey are still reported.
INSTANTIATE_TEST_SUITE_P(
    Runs, HaulStatsTest,
    ::testing::Values(HaulCase{"FiveSoupsOnTopOf110CompleteTheSoupsAndAFullCrewTakesAllSeats",
                               true,
                               110,
                               {},
                               5,
                               4,
                               {},
                               {"unlock DontPanic", "HandsFull 2/12", "SoupOdyssey 115/111",
                                "unlock AllSeats"},
                               2,
                               1},
                      HaulCase{"EarlierIdsCountOnceEachAndThreeAreNoFullCrew",
                               true,
                               7,
                               {"tool", "rope"},
                               0,
                               3,
                               {},
                               {"unlock DontPanic", "HandsFull 3/12", "SoupOdyssey 7/111"},
                               2,
                               2},
                      HaulCase{"AchievedOnesAreLeftAlone",
                               true,
                               0,
                               {},
                               1,
                               4,
                               {"DontPanic", "AllSeats"},
                               {"HandsFull 2/12", "SoupOdyssey 1/111"},
                               2,
                               1},
                      HaulCase{"ALostRunCountsNothingAndChecksNothing", false, 3, {}, 4, 4, {}, {}, 0, 0}),
    [](const ::testing::TestParamInfo<HaulCase>& info) { return std::string(info.param.Name); });

} // namespace
