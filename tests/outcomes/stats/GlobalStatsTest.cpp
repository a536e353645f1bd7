/*
 * Checks a table of lifetime counters and string lists: how values are added and read, which keys
 * are refused, and in what order the table is saved and loaded. Most tests work on a bare
 * GlobalStats object and inspect its serialized record by position. The last one loads assets from
 * a folder to see whether they join the text of their save file.
 */
#include "outcomes/stats/GlobalStats.h"

#include "core/save/SaveEvent.h"
#include "outcomes/stats/StatsRegistration.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace quelvar;
using platform::LogLevel;

namespace {

class GlobalStatsTest : public ::testing::Test {
protected:
    // The object is built without a database, so its identity and its tables are set by hand.
    // InitDictionary comes before any use, as it creates the known keys.
    GlobalStatsTest() {
        stats.SetIdentity("GlobalStats", "globaltStats_1", "GlobalStats");
        stats.InitDictionary();
    }

    // Serializes anew on each call, so the result shows the table as it is at that moment. The
    // tests index into it, which makes the saved order part of what they check.
    nlohmann::json Record() const { return nlohmann::json::parse(stats.Serialize())["Data"]; }

    platform::CapturingLogSink log;
    GlobalStats stats;
};

TEST_F(GlobalStatsTest, FreshTablesWriteFortyCountersThenThirteenLists) {
    const auto data = Record();
    // Forty counters take positions 0 to 39 and thirteen lists 40 to 52, which makes 53. Both
    // kinds have the same four fields: a counter saves an empty List, a list saves Value 0, and
    // IsList tells them apart.
    ASSERT_EQ(data.size(), 53u);
    EXPECT_EQ(data[0], nlohmann::json::parse(R"({"Key":"SurvivedDays","Value":0,"IsList":false,"List":[]})"));
    EXPECT_EQ(data[39]["Key"], "Planet3_dst_discovered");
    EXPECT_EQ(data[40],
              nlohmann::json::parse(R"({"Key":"ScavengedItemsIDs","Value":0,"IsList":true,"List":[]})"));
    EXPECT_EQ(data[52]["Key"], "PipkinEndings");
}

TEST_F(GlobalStatsTest, CountersAddAnyAmountAndIgnoreUnknownKeys) {
    stats.AddData(GlobalStats::SURVIVED_DAYS, 3);
    stats.AddData(GlobalStats::SURVIVED_DAYS, -5);
    // Keys are case-sensitive, so this one is unknown and the 7 is dropped. The counter ends at 3
    // - 5 = -2; it has no floor at 0.
    stats.AddData("survivedDays", 7);
    EXPECT_EQ(stats.GetData("SurvivedDays"), -2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "GlobalStats AddGlobalData SurvivedDays - -5"));

    // Reading an unknown key gives 0 and does not throw.
    EXPECT_EQ(stats.GetData("survivedDays"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no key survivedDays in global statistics"));
}

TEST_F(GlobalStatsTest, ListsKeepOneCopyOfEachStringAndRefuseOtherKeys) {
    stats.AddDataToList(GlobalStats::SCAVENGED_ITEMS_IDS, "item_pipe");
    stats.AddDataToList(GlobalStats::SCAVENGED_ITEMS_IDS, "item_pipe");
    stats.AddDataToList(GlobalStats::SCAVENGED_ITEMS_IDS, "Item_pipe");
    // For a list key GetData returns the number of strings. The repeated item_pipe is dropped, but
    // Item_pipe differs in case and counts as a second one.
    EXPECT_EQ(stats.GetData(GlobalStats::SCAVENGED_ITEMS_IDS), 2);
    EXPECT_EQ(Record()[40]["List"], nlohmann::json::parse(R"(["item_pipe","Item_pipe"])"));

    // Lists are stricter than counters: an unknown key throws instead of being ignored, and so
    // does the key of a counter.
    EXPECT_THROW(stats.AddDataToList("Planet4_dst", "dst_a"), platform::EngineException);
    EXPECT_THROW(stats.AddDataToList(GlobalStats::SURVIVED_DAYS, "x"), platform::EngineException);
}

TEST_F(GlobalStatsTest, LoadedRecordsKeepUnknownKeysAndDefaultMissingOnes) {
    // Set before the load and absent from the loaded record, so the 0 below shows that loading
    // replaces the table and does not merge into it.
    stats.AddData(GlobalStats::DEAD_IN_SPACE, 4);
    stats.Deserialize(R"({"Data":[
        {"Key":"Planet1Endings","Value":0,"IsList":true,"List":["end_a"]},
        {"Key":"OldCounter","Value":9,"IsList":false,"List":[]},
        {"Key":"SurvivedDays","Value":12,"IsList":false,"List":[]},
        {"Key":"OldList","Value":0,"IsList":true,"List":["x"]}]})");

    EXPECT_EQ(stats.GetData(GlobalStats::DEAD_IN_SPACE), 0) << "absent keys start afresh";
    EXPECT_EQ(stats.GetData(GlobalStats::SURVIVED_DAYS), 12);
    EXPECT_EQ(stats.GetData(GlobalStats::PLANET1_ENDINGS), 1);

    const auto data = Record();
    // The 53 known keys and the two unknown ones make 55. OldCounter takes position 40 behind the
    // known counters and moves the known lists to 41 to 53, so OldList comes last at 54.
    ASSERT_EQ(data.size(), 55u);
    EXPECT_EQ(data[35]["Key"], "DeadInSpace");
    EXPECT_EQ(data[40], nlohmann::json::parse(R"({"Key":"OldCounter","Value":9,"IsList":false,"List":[]})"))
        << "unknown counters follow the known ones, still before every list";
    EXPECT_EQ(data[47]["List"], nlohmann::json::parse(R"(["end_a"])"));
    EXPECT_EQ(data[54]["Key"], "OldList");
}

} // namespace

namespace {

TEST(GlobalStatsAssetTest, EnabledStatsJoinTheirSaveFileOrSayTheyHaveNone) {
    platform::CapturingLogSink log;
    platform::AssetDatabase database;
    RegisterStatsTypes(database);
    database.RegisterType<SaveEvent>("SaveEvent");
    database.LoadFolder(QUELVAR_FIXTURES_DIR "/outcomes/stats");
    // The message is evaluated only when the assertion fails, so front is not called on an empty
    // list.
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();

    auto& saved = *database.Find<GlobalStats>("globaltStats_saved");
    saved.AddData(GlobalStats::SOULMATES_FOUNDED, 2);
    const std::string text = database.Find<SaveEvent>("save_global")->CollectData();
    EXPECT_NE(text.find(R"(globaltStats_saved:{"Data":[{"Key":"SurvivedDays")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"Key":"SoulmatesFounded","Value":2,"IsList":false,"List":[]})"),
              std::string::npos);
    // A table without a SaveEvent stays out of the collected text; the info message below tells of
    // it.
    EXPECT_EQ(text.find("globaltStats_loose"), std::string::npos);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Globaly Stats LooseStats has not set SaveEvent"));
    EXPECT_EQ(database.Find<GlobalStats>("globaltStats_loose")->GetData(GlobalStats::SURVIVED_DAYS), 0);
}

} // namespace
