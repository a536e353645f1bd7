// Save files damaged on disk or made to harm: each loads to an end, says what
// is wrong with the file named, and keeps what could be read.
#include "core/save/SaveFileCipher.h"
#include "core/save/StoreFixture.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;
using quelvar::platform::LogLevel;

namespace {

// The value -1 marks a field that was not read, since no record in these tests holds it.
struct Counter {
    int Days = -1;
    int Nights = -1;
    QUELVAR_JSON_RECORD(Counter, Days, Nights)
};

// A member that reads its record as the game's members do.
class CounterMember : public ISaveable {
public:
    CounterMember(SaveEvent& event, std::string id) : _event(event), _id(std::move(id)) {}
    std::string Serialize() const override { return platform::json::ToJson(Value); }
    // Value is replaced whole. If FromJson throws, the assignment does not happen and Value stays
    // as it was.
    void Deserialize(const std::string& jsonData) override {
        Value = platform::json::FromJson<Counter>(jsonData);
    }
    void Register() override { _event.RegisterListener(*this); }
    void Unregister() override { _event.UnregisterListener(*this); }
    std::string ID() const override { return _id; }
    void ResetData() override { Value = {}; }

    Counter Value;

private:
    SaveEvent& _event;
    std::string _id;
};

std::string Encrypted(std::string_view text) {
    return SaveFileCipher(TestStoreSettings()).Encrypt(text);
}

// Builds a save of two records in which only the first varies: Days("9") gives
// {first:{"Days":9},second:{"Days":5}}. The value goes in unquoted and unchecked, so a case can
// put malformed or oversized text there, while the sound second record shows whether damage
// spreads.
std::string Days(std::string_view value) {
    return "{first:{\"Days\":" + std::string(value) + "},second:{\"Days\":5}}";
}

// One damaged or oddly laid out file and what its load must lead to. The expected days tell apart
// a file lost whole (-1, -1), a file with one lost record (-1, 5) and a file read in full (9, 5).
struct DamagedSave {
    const char* Name;
    const char* File; // "survivalGameplay" is encrypted, "settings" plain
    std::string Bytes;
    int FirstDays;  // -1: left unread
    int SecondDays; // -1: left unread
    LogLevel Level;
    const char* Says; // {file} stands for the file's path; "" says nothing
};

class DamagedSaves : public StoreTest, public ::testing::WithParamInterface<DamagedSave> {};

TEST_P(DamagedSaves, LoadTheRestAndSayWhatIsWrong) {
    const auto& save = GetParam();
    Open();
    // The members must listen to the event that belongs to the file, or the load would hand them
    // nothing; the file name therefore picks the event as well.
    SaveEvent& event = std::string(save.File) == "settings" ? plain : encrypted;
    CounterMember first(event, "first");
    CounterMember second(event, "second");
    first.Register();
    second.Register();
    PutFile(save.File, save.Bytes);

    int completions = 0;
    store->Load(
        save.File, [&] { ++completions; }, false, false);
    // The callback has to run exactly once even when nothing could be read, because a caller
    // waiting on it would otherwise hang or go on twice.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first.Value.Days, save.FirstDays);
    EXPECT_EQ(second.Value.Days, save.SecondDays);
    std::string says = save.Says;
    // The path is known only once the test runs, so the marker is filled in here; 6 is the length
    // of "{file}".
    if (const auto at = says.find("{file}"); at != std::string::npos)
        says.replace(at, 6, StorageDataManager::PathOf(save.File).string());
    if (says.empty()) {
        // A case without an expected message must leave no warning and no error at all, so
        // harmless white space is not reported as damage.
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    } else {
        EXPECT_TRUE(log.Contains(save.Level, says)) << "expected: " << says;
    }
}

// The brackets balance, so the record splits off cleanly and only its depth is wrong. A reader
// that recursed once per bracket without a limit could run out of stack here.
const std::string DEEP = std::string(50000, '[') + std::string(50000, ']');

// The line break goes in after 16 characters, between two groups of four, and must be skipped when
// decoding. 2147483648 is one more than the largest 32-bit int and would turn negative if it
// wrapped. In the last case the open quote swallows the text up to the next one, so no split that
// respects strings works; counting plain braces still yields {"Days":"9} and {"Days":5}, of which
// only the first is unreadable.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaves,
    ::testing::Values(
        DamagedSave{"Whole", "survivalGameplay", Encrypted(Days("9")), 9, 5, LogLevel::Info, ""},
        DamagedSave{"NewlineAfterBase64", "survivalGameplay", Encrypted(Days("9")) + "\n", 9, 5,
                    LogLevel::Info, ""},
        DamagedSave{"CrLfInsideBase64", "survivalGameplay", Encrypted(Days("9")).insert(16, "\r\n") + "\r\n",
                    9, 5, LogLevel::Info, ""},
        DamagedSave{"PlainWithWhiteSpaceAround", "settings", "\n " + Days("9") + "\n", 9, 5, LogLevel::Info,
                    ""},
        DamagedSave{"BadBase64NamesTheFile", "survivalGameplay", "@@@@" + Encrypted(Days("9")), -1, -1,
                    LogLevel::Warning, "Decrypt Exception: {file}: "},
        DamagedSave{"NestedFiftyThousandDeep", "survivalGameplay", Encrypted(Days(DEEP)), -1, 5,
                    LogLevel::Error,
                    "Save record first of survivalGameplay could not be read: nested deeper than 256 levels"},
        DamagedSave{"WrapsPastInt", "survivalGameplay", Encrypted(Days("2147483648")), -1, 5, LogLevel::Error,
                    "could not be read: Field Days must be a number in range, not 2147483648"},
        DamagedSave{"Fractional", "settings", Days("2.7"), -1, 5, LogLevel::Error,
                    "Save record first of settings could not be read: Field Days must be a whole number"},
        DamagedSave{"BeyondEveryNumber", "settings", Days("1e300"), -1, 5, LogLevel::Error,
                    "Field Days must be a whole number, not 1e+300"},
        DamagedSave{"OneQuoteChangedCostsOneRecord", "survivalGameplay",
                    Encrypted(R"({first:{"Days":"9},second:{"Days":5}})"), -1, 5, LogLevel::Error,
                    "Save record first of survivalGameplay could not be read"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StoreTest, ASaveThatIsNoRegularFileIsRefusedUnreadWithTheCause) {
    Open();
    CounterMember first(encrypted, "first");
    first.Register();
    // Opening a named pipe for reading blocks until a writer appears, so the store has to look at
    // the kind of file before it opens it; otherwise this load would not return.
    ASSERT_EQ(::mkfifo(FileOf("survivalGameplay").c_str(), 0644), 0);
    int completions = 0;
    store->Load(
        "survivalGameplay", [&] { ++completions; }, false, false);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first.Value.Days, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't read " + store->PathOf("survivalGameplay").string() +
                                                  ": not a regular file"));

    // The next save moves it aside first instead of writing over it.
    bool saved = false;
    store->Save(
        "survivalGameplay", [&] { saved = true; }, nullptr, false, false);
    EXPECT_TRUE(saved);
    const auto backups = BackupsOf("survivalGameplay");
    ASSERT_EQ(backups.size(), 1u);
    // The backup is still a pipe, which shows that it was renamed and not copied: a copy would
    // have had to read it.
    EXPECT_TRUE(std::filesystem::is_fifo(backups.front()));
    EXPECT_TRUE(std::filesystem::is_regular_file(FileOf("survivalGameplay")));
}

// Damage is contained at two levels: a bad field does not cost its record, and a bad record does
// not cost the file. The record is still marked as not read whole, and that leads to the backup
// before the next save.
TEST_F(StoreTest, ABadFieldCostsOnlyItselfAndTheFileIsKeptBeforeTheNextSave) {
    Open();
    CounterMember first(plain, "first");
    CounterMember second(plain, "second");
    first.Register();
    second.Register();
    const std::string text = R"({first:{"Days":2.5,"Nights":3},second:{"Days":5,"Nights":6}})";
    PutFile("settings", text);
    store->Load("settings", nullptr, false, false);
    EXPECT_EQ(first.Value.Days, -1) << "the bad field keeps its new-game value";
    EXPECT_EQ(first.Value.Nights, 3) << "the rest of the record is read";
    EXPECT_EQ(second.Value.Nights, 6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save record first of settings could not be read: Field Days"));
    EXPECT_FALSE(plain.RecordReadWhole("first"));
    EXPECT_TRUE(plain.RecordReadWhole("second"));

    // This save writes -1 for the first Days, as that is what the member now holds. Without the
    // backup the 2.5 in the file would be lost for good.
    store->Save("settings", nullptr, nullptr, false, false);
    const auto backups = BackupsOf("settings");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(BytesOf(backups.front()), text);
}

TEST_F(StoreTest, AtMostThreeBackupsAreKeptPerFileTheOldestGoingFirst) {
    Open();
    CounterMember first(plain, "first");
    first.Register();
    std::vector<std::string> written;
    for (int i = 0; i < 4; ++i) {
        // The number stands in quotes, so the field cannot be read and each round's save has to
        // make a backup. The digit tells the four files apart.
        written.push_back(R"({first:{"Days":")" + std::to_string(i) + R"("}})");
        PutFile("settings", written.back());
        store->Load("settings", nullptr, false, false);
        store->Save("settings", nullptr, nullptr, false, false);
    }
    const auto backups = BackupsOf("settings");
    ASSERT_EQ(backups.size(), 3u);
    // Four rounds make four backups and the limit is three, so written[0] is gone. The list runs
    // from oldest to newest, which puts written[1] at index 0 and written[3] at index 2.
    for (size_t i = 0; i < backups.size(); ++i)
        EXPECT_EQ(BytesOf(backups[i]), written[i + 1]);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed the oldest backup "));
}

TEST_F(StoreTest, OpeningTheStoreRemovesTemporaryFilesOfKilledWritesAlsoOfTheRawFrames) {
    // A process id beyond any Linux hands out: its writer is surely gone.
    PutFile("survivalGameplay.tmp4194305-0", "half a save");
    PutFile("survivalGameplay", "a save");
    platform::files::CreateFolders(folder / "GIFs" / "Raw");
    PutFile("GIFs/Raw/3.t2d.tmp4194305-0", "half a frame");
    // The process id in the name is what tells a leftover from a write in progress. This test's
    // own id belongs to a running process, so the file must survive.
    const auto live = "GIFs/Raw/4.t2d.tmp" + std::to_string(::getpid()) + "-0";
    PutFile(live, "a frame being written");
    // The clean-up is part of opening, so the files have to be in place before this call.
    Open();
    EXPECT_FALSE(platform::files::Exists(FileOf("survivalGameplay.tmp4194305-0")));
    EXPECT_FALSE(platform::files::Exists(FileOf("GIFs/Raw/3.t2d.tmp4194305-0")));
    EXPECT_TRUE(platform::files::Exists(FileOf(live))) << "its writer still runs";
    EXPECT_EQ(FileBytes("survivalGameplay"), "a save");
}

} // namespace
