/*
 * Checks how the player's settings move between authored defaults, live values, JSON text and the
 * settings file. SettingsSO keeps the defaults as static data and the live record as runtime data;
 * ResetData copies the first over the second, while Deserialize starts a new record from the
 * constructor's values. Saving and loading go through a SaveEvent that a StorageDataManager
 * handles once it is initialized. Account tokens take a separate path into CredentialStore and
 * stay out of both the JSON and the log.
 */
#include "frontend/settings/SettingsSO.h"

#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

using platform::CredentialStore;
using platform::LogLevel;

// Each value differs from what the constructor gives (0.5, 0, "default" and an empty store), so a
// test can tell which of the two a record started from.
GameSettings AuthoredDefaults() {
    GameSettings defaults;
    defaults.musicVolume = 0.9f;
    defaults.gammaVal = 0.7f;
    defaults.keyboardMap = "azerty";
    defaults.SetString("InputPlayer0", "authored");
    return defaults;
}

class SettingsTest : public ::testing::Test {
protected:
    // The data folder is redirected first, so that files go to the temporary folder. ResetData
    // must follow SetStaticData, or the live record would not hold the authored values.
    SettingsTest() {
        platform::files::SetWritableDataFolder(folder.Path());
        settings.SetStaticData(AuthoredDefaults());
        settings.ResetData();
    }

    // Takes the settings off their save event while both still exist. It also runs for tests that
    // never registered them.
    ~SettingsTest() override { settings.Unregister(); }

    // A closed store over the settings' save event, which the settings are a member of.
    StorageDataManager& StoreWithSettings() {
        // The event is set before Register, which needs to know what to join. The store gets its
        // event list and encryption settings before the step that gives it a first frame, and it
        // is returned uninitialized so that a test can try saving too early.
        settings.SetSaveEvent(&event);
        settings.Register();
        engine.Scenes().RegisterScene("Store", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Store");
        engine.Step(0.02);
        auto& store =
            engine.Scenes().FindScene("Store")->CreateObject("Store").AddComponent<StorageDataManager>();
        store.SetSaveEventList({&event});
        store.SetEncryptionSettings({"settingsPass9", "salt998877"});
        engine.Step(0.02);
        return store;
    }

    TempFolder folder;
    platform::CapturingLogSink log;
    SaveEvent event{SaveEventSettings{StorageDataManager::SETTINGS_FILENAME}};
    SettingsSO settings;
    platform::Engine engine;
};

TEST_F(SettingsTest, AFileStartsFromTheConstructorDefaultsNotTheAuthoredOnes) {
    // The unknown key is ignored without an error. Keys that are absent take the constructor's
    // values: gammaVal becomes 0, although the live record held 0.7 before the call.
    settings.Deserialize(R"({"musicVolume": 0.25, "currentLanguage": "Polski", "noSuchKey": 3})");
    const auto& live = settings.RuntimeData();
    EXPECT_FLOAT_EQ(live.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(live.gammaVal, 0);
    EXPECT_FLOAT_EQ(live.soundVolume, 0.5f);
    EXPECT_EQ(live.keyboardMap, "default");
    EXPECT_EQ(live.currentLanguage, "Polski");
    EXPECT_TRUE(live.StringKeyValueStore.empty());
}

TEST_F(SettingsTest, TheRecordIsWrittenWithItsKeysInOrder) {
    settings.Deserialize(R"({"StringKeyValueStore": [{"Key": "InputA", "Value": "x"}]})");
    // Compared as one exact string: order, compact spacing and the keys with empty values are all
    // part of the format.
    EXPECT_EQ(settings.Serialize(),
              R"({"musicVolume":0.5,"soundVolume":0.5,"masterVolume":0.5,"gammaVal":0,"currentLanguage":"",)"
              R"("previousSteamLanguage":"","keyboardMap":"default","TWITTER_USER_ID":"",)"
              R"("TWITTER_USER_SCREEN_NAME":"","TWITTER_USER_TOKEN":"","TWITTER_USER_TOKEN_SECRET":"",)"
              R"("StringKeyValueStore":[{"Key":"InputA","Value":"x"}]})");
}

TEST_F(SettingsTest, ResetGivesACopyOfTheDefaults) {
    // Changing the live record must not reach the defaults. The string entry is checked as well as
    // the number, since a shared list would let the change through.
    settings.RuntimeData().musicVolume = 0.1f;
    settings.RuntimeData().SetString("InputPlayer0", "changed");
    EXPECT_FLOAT_EQ(settings.StaticData().musicVolume, 0.9f);
    EXPECT_EQ(settings.StaticData().GetString("InputPlayer0"), "authored");
    settings.ResetData();
    EXPECT_FLOAT_EQ(settings.RuntimeData().musicVolume, 0.9f);
    EXPECT_FLOAT_EQ(settings.RuntimeData().gammaVal, 0.7f);
}

TEST(StringKeyValueStoreTest, TheFirstEntryOfAKeyIsReadAndChangedInPlace) {
    GameSettings record;
    // The repeated key is kept as it is; lookups and changes stop at the first match, and the last
    // InputA still reads 3 afterwards.
    record.StringKeyValueStore = {{"InputA", "1"}, {"InputB", "2"}, {"InputA", "3"}};
    EXPECT_EQ(record.GetString("InputA"), "1");
    // Keys compare by exact case, and a missing one gives no value rather than an empty string.
    EXPECT_EQ(record.GetString("inputa"), std::nullopt);
    EXPECT_FALSE(record.HasKey("InputC"));
    record.SetString("InputA", "changed");
    record.SetString("InputC", "new");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"InputA", "changed"}, {"InputB", "2"}, {"InputA", "3"}, {"InputC", "new"}};
    // The loop below indexes both lists by the expected length, so unequal sizes must stop the
    // test here.
    ASSERT_EQ(record.StringKeyValueStore.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(record.StringKeyValueStore[i].Key, expected[i].first);
        EXPECT_EQ(record.StringKeyValueStore[i].Value, expected[i].second);
    }
}

TEST_F(SettingsTest, TokensOfAnOlderFileMoveToTheProtectedStorage) {
    // Reading the record is what moves the tokens; no separate call is needed. The user id is not
    // moved and still appears in the written text.
    settings.Deserialize(R"({"TWITTER_USER_ID": "42", "TWITTER_USER_SCREEN_NAME": "drifter",)"
                         R"("TWITTER_USER_TOKEN": "tok-7781", "TWITTER_USER_TOKEN_SECRET": "sec-9920"})");
    EXPECT_EQ(CredentialStore::Get(SettingsSO::TOKEN_NAME), "tok-7781");
    EXPECT_EQ(CredentialStore::Get(SettingsSO::TOKEN_SECRET_NAME), "sec-9920");
    const auto written = settings.Serialize();
    EXPECT_EQ(written.find("tok-7781"), std::string::npos);
    EXPECT_EQ(written.find("sec-9920"), std::string::npos);
    EXPECT_NE(written.find(R"("TWITTER_USER_ID":"42")"), std::string::npos);
    // The move may be logged, but no entry may contain a token.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.Text.find("tok-7781"), std::string::npos);
        EXPECT_EQ(entry.Text.find("sec-9920"), std::string::npos);
    }

    // A later file with empty keys keeps the account's protected entries.
    settings.Deserialize(written);
    // The written record has empty token keys, and reading those must not be taken as an order to
    // erase the stored tokens.
    EXPECT_EQ(CredentialStore::Get(SettingsSO::TOKEN_NAME), "tok-7781");

    // Clearing the user, by contrast, does empty both entries.
    settings.SetUser("", "");
    EXPECT_EQ(CredentialStore::Get(SettingsSO::TOKEN_NAME), "");
    EXPECT_EQ(CredentialStore::Get(SettingsSO::TOKEN_SECRET_NAME), "");
    EXPECT_EQ(settings.UserId(), "");
}

TEST_F(SettingsTest, TheFileIsReadThroughItsSaveEventAndASaveBeforeTheStoreOpensWritesNothing) {
    auto& store = StoreWithSettings();

    // The store has not been initialized, so the save must end in a logged error and leave no file
    // behind.
    settings.RuntimeData().Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Storage data not initialized"));
    EXPECT_FALSE(platform::files::Exists(StorageDataManager::PathOf(StorageDataManager::SETTINGS_FILENAME)));

    store.Initialize(ConsoleUser(-1), [] {});
    settings.RuntimeData().gammaVal = 0.4f;
    settings.RuntimeData().Save();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "done"));
    // Spoils the live value after the save, so 0.4 can only come back from the file.
    settings.RuntimeData().gammaVal = 0;
    store.Load(
        StorageDataManager::SETTINGS_FILENAME, [] {}, true, false);
    EXPECT_FLOAT_EQ(settings.RuntimeData().gammaVal, 0.4f);
    EXPECT_FLOAT_EQ(settings.RuntimeData().musicVolume, 0.9f);
}

TEST_F(SettingsTest, ADamagedFileLeavesTheAuthoredDefaultsInForce) {
    // Written before the store is opened, so Initialize meets a file that it cannot decrypt.
    ASSERT_TRUE(platform::files::WriteFileReplacing(
        StorageDataManager::PathOf(StorageDataManager::SETTINGS_FILENAME), "{broken"));
    auto& store = StoreWithSettings();
    store.Initialize(ConsoleUser(-1), [] {});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Decrypt Exception"));
    // The failed read must not leave the record half filled or at the constructor's values, which
    // would give 0.5 here.
    EXPECT_FLOAT_EQ(settings.RuntimeData().musicVolume, 0.9f);
    EXPECT_FLOAT_EQ(settings.RuntimeData().gammaVal, 0.7f);
    EXPECT_EQ(settings.RuntimeData().keyboardMap, "azerty");
}

} // namespace
} // namespace quelvar
