/*
 * Loads files that are broken in different ways through the whole store and follows them into the
 * next save. Two kinds are kept apart: files from which nothing could be handed out, which are
 * moved aside, and files read in part or written by a newer version, which are copied before they
 * are overwritten. Either way the original bytes must survive in exactly one backup. The single
 * tests cover the outcome given to callers, the notices for the player and the size limit on
 * writing.
 */
#include "core/save/RecordingSaveable.h"
#include "core/save/SaveFileCipher.h"
#include "core/save/SaveNotices.h"
#include "core/save/StoreFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <tuple>

using namespace quelvar;
using namespace quelvar::testing;
using quelvar::platform::LogLevel;

namespace {

constexpr const char* FILE_NAME = "survivalGameplay";
constexpr const char* GOOD_TEXT = R"({first:{"n":1},second:{"n":2},SAVE_VERSION:{"Version":4}})";

std::string Encrypted(std::string_view text) {
    return SaveFileCipher(TestStoreSettings()).Encrypt(text);
}

// The seed is fixed, so the 96 bytes are the same in each run and a failure can be repeated.
std::string RandomBytes() {
    std::mt19937 generator(7);
    std::string bytes(96, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

std::string OtherPassPhrase() {
    auto settings = TestStoreSettings();
    settings.PassPhrase = "NotThePassword";
    return SaveFileCipher(settings).Encrypt(GOOD_TEXT);
}

// Version 9 is above the 4 of the good text. The records can still be read, but saving would write
// them back in an older form, so a copy is kept first.
std::string NewerVersion() {
    return Encrypted(R"({first:{"n":1},second:{"n":2},SAVE_VERSION:{"Version":9}})");
}

struct BadFile {
    const char* Name;
    std::string Bytes;
    bool SecondCannotRead;
    // Nothing could be handed out: the file leaves its name at once when broken
    // saves are deleted, else before the next save.
    bool Unusable;
    // Something the game could not read: the next save keeps a copy first.
    bool CopiedBeforeNextSave;
    // What the members hold afterwards ("{}" is their reset state).
    const char* First;
    const char* Second;
};

// Each file runs with deletion of broken saves on and off: nine files give 18 tests.
class StorageBadInput : public StoreTest, public ::testing::WithParamInterface<std::tuple<BadFile, bool>> {};

TEST_P(StorageBadInput, LoadCompletesOnceKeepsWhatCouldBeReadAndNeverWritesOverTheRest) {
    const auto& [file, deleteBrokenSaves] = GetParam();
    Open();
    store->SetDeleteBrokenSaves(deleteBrokenSaves);
    RecordingSaveable first(encrypted, "first");
    RecordingSaveable second(encrypted, "second");
    first.Register();
    second.Register();
    // Has to be set before the load, as the member decides while it is being handed its record.
    second.FailToRead = file.SecondCannotRead;
    PutFile(FILE_NAME, file.Bytes);

    int completions = 0;
    store->Load(
        FILE_NAME, [&] { ++completions; }, false, false);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first.Record, file.First);
    EXPECT_EQ(second.Record, file.Second);

    // Only a file that is wholly unusable leaves its name during the load, and only if deletion is
    // switched on. The checks below follow from this one value: the file is gone, the log says so
    // and one backup exists, or none of these is true.
    const bool movedAtOnce = file.Unusable && deleteBrokenSaves;
    EXPECT_EQ(platform::files::Exists(FileOf(FILE_NAME)), !movedAtOnce);
    EXPECT_EQ(log.Contains(LogLevel::Info, "Deleted broken save survivalGameplay (kept as "), movedAtOnce);
    if (file.Unusable) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, StorageDataManager::PathOf(FILE_NAME).string()))
            << "the error names the file";
    }
    if (!movedAtOnce) {
        // Until the next save, a file that was not moved must stay byte for byte as it was.
        EXPECT_EQ(FileBytes(FILE_NAME), file.Bytes);
    }
    EXPECT_EQ(BackupsOf(FILE_NAME).size(), movedAtOnce ? 1u : 0u);

    bool saved = false;
    store->Save(
        FILE_NAME, [&] { saved = true; }, nullptr, false, false);
    EXPECT_TRUE(saved);
    const auto backups = BackupsOf(FILE_NAME);
    // The backup may date from the load or from this save, but there must not be two. A file that
    // was read in full gets none.
    ASSERT_EQ(backups.size(), file.Unusable || file.CopiedBeforeNextSave ? 1u : 0u);
    if (!backups.empty()) {
        EXPECT_EQ(BytesOf(backups.front()), file.Bytes) << "the backup is the file as it was";
    }

    // A second save loses nothing more: no further backup.
    store->Save(FILE_NAME, nullptr, nullptr, false, false);
    // The file on disk is now one the store wrote itself, so there is nothing left to protect.
    EXPECT_EQ(BackupsOf(FILE_NAME).size(), backups.size());
}

// KeyTwice loses both records, as the repeated key fails the split before anything is handed out.
// MemberCannotRead keeps n 1 for the first member and leaves the second reset.
// PlainTextUnderEncryption cannot be decrypted, but the text that comes back splits well, so it
// counts as read in full and needs no backup.
INSTANTIATE_TEST_SUITE_P(
    Files, StorageBadInput,
    ::testing::Combine(
        ::testing::Values(
            BadFile{"CutBase64", Encrypted(GOOD_TEXT).substr(0, 30), false, true, false, "{}", "{}"},
            BadFile{"RandomBytes", RandomBytes(), false, true, false, "{}", "{}"},
            BadFile{"OtherPassPhrase", OtherPassPhrase(), false, true, false, "{}", "{}"},
            BadFile{"NoSplit", Encrypted("not a save at all"), false, true, false, "{}", "{}"},
            BadFile{"KeyTwice", Encrypted(R"({first:{"n":1},first:{"n":2}})"), false, true, false, "{}",
                    "{}"},
            BadFile{"MemberCannotRead", Encrypted(GOOD_TEXT), true, false, true, R"({"n":1})", "{}"},
            BadFile{"NewerSaveVersion", NewerVersion(), false, false, true, R"({"n":1})", R"({"n":2})"},
            BadFile{"UnbalancedBraceInString", Encrypted(R"({first:{"s":"}"},second:{"s":"{"}})"), false,
                    false, false, R"({"s":"}"})", R"({"s":"{"})"},
            BadFile{"PlainTextUnderEncryption", GOOD_TEXT, false, false, false, R"({"n":1})", R"({"n":2})"}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) +
               (std::get<1>(info.param) ? "_Deleting" : "_Keeping");
    });

// The optional stays empty unless the callback ran, so it also proves that an answer came before
// LoadChecked returned. The first call is made before Open on purpose.
TEST_F(StoreTest, ALoadThatAlwaysAnswersTellsTheFaultAlsoWhenTheStoreIsClosed) {
    std::optional<LoadOutcome> closed;
    store->LoadChecked(FILE_NAME, [&](const LoadOutcome& outcome) { closed = outcome; });
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->Unusable);
    EXPECT_EQ(closed->Fault, "Storage data not initialized");

    Open();
    // The encryption is sound here, so the fault has to come from splitting the text.
    PutFile(FILE_NAME, Encrypted("not a save at all"));
    std::optional<LoadOutcome> broken;
    store->LoadChecked(FILE_NAME, [&](const LoadOutcome& outcome) { broken = outcome; });
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->Found);
    EXPECT_TRUE(broken->Unusable);
    EXPECT_EQ(broken->Path, StorageDataManager::PathOf(FILE_NAME));
    EXPECT_NE(broken->Fault.find("Save text has no record"), std::string::npos) << broken->Fault;
}

TEST_F(StoreTest, ASettingsFileThatCannotBeUsedIsKeptAsideAtStartUpAndToldOnce) {
    // Notices are shared by the whole process; those left by other tests would spoil the count
    // below.
    SaveNotices::TakeAll();
    PutFile("settings", "{cut");
    Open();
    const auto backups = BackupsOf("settings");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(BytesOf(backups.front()), "{cut");
    EXPECT_FALSE(platform::files::Exists(FileOf("settings")));
    const auto notices = SaveNotices::TakeAll();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front().File, StorageDataManager::PathOf("settings").string());
    EXPECT_EQ(std::filesystem::path(notices.front().Backup).filename(), backups.front().filename());
    // Taking the notices empties the list, so the same loss is not told twice.
    EXPECT_TRUE(SaveNotices::TakeAll().empty());
}

TEST_F(StoreTest, ARecordTheReaderWouldRefuseIsNotWrittenAndTheOldFileStays) {
    Open();
    PutFile("settings", R"({big:{"n":1}})");
    RecordingSaveable big(plain, "big");
    big.Register();
    // The quotes, braces and key add 8 bytes to a string already at the reading limit, so the
    // record alone is too large. The size has to be checked before the old file is touched, or the
    // player would be left with a save that cannot be loaded.
    big.Record = "{\"s\":\"" + std::string(platform::files::MAX_READ_BYTES, 'x') + "\"}";
    bool failed = false;
    store->Save(
        "settings", nullptr, [&] { failed = true; }, false, false);
    EXPECT_TRUE(failed);
    EXPECT_EQ(FileBytes("settings"), R"({big:{"n":1}})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't write " +
                                                  StorageDataManager::PathOf("settings").string() +
                                                  ": larger than 64 MB"));
}

TEST_F(StoreTest, APlainFileUnderAnEncryptingEventWarnsAndLoads) {
    Open();
    RecordingSaveable first(encrypted, "first");
    first.Register();
    PutFile(FILE_NAME, GOOD_TEXT);
    store->Load(FILE_NAME, nullptr, false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Decrypt Exception: "));
    EXPECT_EQ(first.Record, R"({"n":1})");
}

} // namespace
