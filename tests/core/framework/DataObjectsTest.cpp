/*
 * Checks how framework data objects store, read and forget values, first on a bare dictionary and
 * then on objects read from JSON. The content tests write one record into a temporary folder,
 * register the framework types, let an asset database load the folder, and look at its error list
 * before fetching the object by guid. Clearing and resetting are checked by reading back the
 * defaults: zero for numbers, no value for strings.
 */
#include "core/framework/FrameworkRegistration.h"
#include "core/framework/SessionData.h"
#include "core/framework/SettingsData.h"
#include "core/framework/VariableDictionary.h"
#include "platform/assets/AssetDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace quelvar;
using namespace quelvar::framework;

namespace {

TEST(VariableDictionaryTest, EachTypeSeesOnlyItsOwnMap) {
    VariableDictionary dictionary;
    dictionary.SetInt("key", 7);
    EXPECT_EQ(dictionary.GetString("key"), std::nullopt);
    EXPECT_EQ(dictionary.GetFloat("key"), 0.0f);
    EXPECT_EQ(dictionary.GetInt("key"), 7);

    dictionary.SetString("key", "text");
    dictionary.SetFloat("key", 1.5f);
    // Only the int is overwritten, from 7 to 8; the string and the float under the same key stay
    // as they are.
    dictionary.SetInt("key", 8);
    EXPECT_EQ(dictionary.GetString("key"), "text");
    EXPECT_EQ(dictionary.GetFloat("key"), 1.5f);
    EXPECT_EQ(dictionary.GetInt("key"), 8);
    EXPECT_EQ(dictionary.GetInt("Key"), 0) << "keys are case-sensitive";

    dictionary.Clear();
    EXPECT_EQ(dictionary.GetString("key"), std::nullopt);
    EXPECT_EQ(dictionary.GetInt("key"), 0);
}

TEST(VariableDictionaryTest, TheOutFormsTellWhetherTheKeyIsPresentAndClearTheValueWhenNot) {
    VariableDictionary dictionary;
    dictionary.SetString("empty", "");
    // All three start with values other than the defaults, so a lookup that returned false without
    // writing to them would be caught.
    float number = 3;
    std::int32_t count = 3;
    std::optional<std::string> text = "old";

    EXPECT_FALSE(dictionary.GetFloat("missing", number));
    EXPECT_EQ(number, 0.0f);
    EXPECT_FALSE(dictionary.GetInt("missing", count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(dictionary.GetString("missing", text));
    EXPECT_EQ(text, std::nullopt);
    // A stored empty string counts as present: the call returns true and text holds "" instead of
    // nullopt.
    EXPECT_TRUE(dictionary.GetString("empty", text));
    EXPECT_EQ(text, "");
}

// Authored data objects, loaded the way the game loads its content.
class DataObjectContentTest : public ::testing::Test {
protected:
    // Takes one JSON record. The temporary stream closes at the end of its statement, so the file
    // is complete before LoadFolder reads it; the types are registered first so that the record's
    // "type" can be resolved.
    void Load(const std::string& record) {
        std::ofstream(_folder / "data.json") << record;
        RegisterFrameworkTypes(database);
        database.LoadFolder(_folder.Path());
    }

    platform::AssetDatabase database;

private:
    TempFolder _folder;
};

TEST_F(DataObjectContentTest, AuthoredEntriesAreReadAndAResetEmptiesConstantsToo) {
    Load(R"({"type": "SettingsData", "guid": "settings", "name": "Settings",
             "_versionId": 3, "_saveGameId": 9, "_versionInfo": "beta",
             "_entries": {"_constants": {"_intVars": {"lives": 3}, "_stringVars": {"mode": "hard"}},
                          "_values": {"_floatVars": {"volume": 0.5}}}})");
    // The message is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();
    auto& settings = *database.Find<SettingsData>("settings");
    EXPECT_EQ(settings.VersionId(), 3);
    EXPECT_EQ(settings.SaveGameId(), 9);
    EXPECT_EQ(settings.VersionInfo(), "beta");
    EXPECT_EQ(settings.GetConstInt("lives"), 3);
    EXPECT_EQ(settings.GetConstString("mode"), "hard");
    EXPECT_EQ(settings.GetVarFloat("volume"), 0.5f);
    EXPECT_EQ(settings.GetVarInt("lives"), 0) << "constants and values are apart";

    // Gives the values side something to lose as well, so the reset is checked on both sides.
    settings.SetVarInt("lives", 2);
    settings.ResetData();
    EXPECT_EQ(settings.GetConstInt("lives"), 0);
    EXPECT_EQ(settings.GetConstString("mode"), std::nullopt);
    EXPECT_EQ(settings.GetVarInt("lives"), 0);
}

TEST_F(DataObjectContentTest, AnEntryOfTheWrongTypeIsReportedByItsKeyAndTheRestIsRead) {
    Load(R"({"type": "GameSessionData", "guid": "session", "name": "Session",
             "_values": {"_values": {"_intVars": {"good": 1, "fraction": 1.5, "huge": 3000000000}}}})");
    // 1.5 is not whole and 3000000000 is above the 32-bit limit of 2147483647, so each gives one
    // error, in the record's order. The check is fatal because the next lines index both entries.
    ASSERT_EQ(database.Errors().size(), 2u);
    EXPECT_NE(database.Errors()[0].find("_values._values._intVars.fraction"), std::string::npos)
        << database.Errors()[0];
    EXPECT_NE(database.Errors()[1].find("huge"), std::string::npos) << database.Errors()[1];
    EXPECT_EQ(database.Find<GameSessionData>("session")->Values().GetVarInt("good"), 1);
}

} // namespace
