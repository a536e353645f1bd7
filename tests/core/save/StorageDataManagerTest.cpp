/*
 * Runs a StorageDataManager against real files and compares the bytes on disk, the records its
 * members hold and the messages it logs. A save or load needs Open or Initialize first, because a
 * store that is not initialized refuses the call. Members register with a SaveEvent; Save gathers
 * their records into one text for the file, and Load hands the records back. The two trailing
 * flags are false throughout, and the callback counts are checked straight after the call, so the
 * work has to be finished by the time the call returns.
 */
#include "core/save/RecordingSaveable.h"
#include "core/save/StoreFixture.h"

#include "platform/lifetime/Weak.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;
using quelvar::platform::LogLevel;

namespace {

using StorageDataManagerTest = StoreTest;

// Counts how often each callback of one call ran.
struct Calls {
    int Success = 0;
    int Failed = 0;
    int Completion = 0;

    // The returned callback captures this, so the Calls object must outlive the call it is given
    // to and must not be copied or moved in between.
    StorageDataManager::Callback OnSuccess() {
        return [this] { ++Success; };
    }
    StorageDataManager::Callback OnFailed() {
        return [this] { ++Failed; };
    }
    StorageDataManager::Callback OnCompletion() {
        return [this] { ++Completion; };
    }
};

// Open is left out on purpose. The refusal is silent towards the caller: no callback runs, not
// even the failure one, and the log is the one place where it shows.
TEST_F(StorageDataManagerTest, AClosedStoreRefusesEveryCall) {
    PutFile("settings", "{}");
    int callbacks = 0;
    const auto count = [&callbacks] { ++callbacks; };
    const std::vector<std::function<void()>> calls = {
        [&] { store->Save("survivalGameplay", count, count, false, false); },
        [&] { store->Load("settings", count, false, false); },
        [&] {
            store->ExistsAsync(
                "settings", [&](ESaveFileExists) { ++callbacks; }, false, false);
        },
        [&] { store->WriteToFileAsync("{}", "other", count, count, false, false); },
        [&] {
            store->LoadFromFileAsync(
                "settings", [&](const std::string&) { ++callbacks; }, false, false);
        },
        [&] { store->DeleteAsync("settings", count); },
    };
    for (const auto& call : calls)
        call();
    EXPECT_EQ(callbacks, 0);
    // Six calls must give exactly six errors, so a call that logs twice or not at all fails here.
    EXPECT_EQ(log.Count(LogLevel::Error), calls.size());
    EXPECT_EQ(log.Texts(LogLevel::Error)[0], "Storage data not initialized");
    EXPECT_FALSE(platform::files::Exists(FileOf("survivalGameplay")));
    EXPECT_FALSE(platform::files::Exists(FileOf("other")));
    // The delete was refused too, so the file written at the start is still there with its bytes
    // unchanged.
    EXPECT_EQ(FileBytes("settings"), "{}");
}

TEST_F(StorageDataManagerTest, InitializeLoadsSettingsThenGlobalDataThenCompletes) {
    SaveEvent global({.DataTag = "GlobalGameData", .UseEncryption = false});
    store->SetSaveEventList({&plain, &global});
    std::vector<std::string> journal;
    RecordingSaveable settings(plain, "settingsSO");
    RecordingSaveable stats(global, "globalStats");
    // Both members write their names into one journal when a record reaches them, and the
    // completion callback adds its own entry, so a single vector shows the order across two files.
    settings.Journal = stats.Journal = &journal;
    settings.Register();
    stats.Register();
    // The global file is written first although it has to be loaded second, so the order in the
    // journal cannot come from the order in which the files were made.
    PutFile("GlobalGameData", R"({globalStats:{"Runs":3}})");
    PutFile("settings", R"({settingsSO:{"Volume":0.5}})");

    // Initialize itself loads both files here; the test makes no Load call.
    store->Initialize(ConsoleUser(-1), [&] { journal.push_back("completion"); });
    EXPECT_TRUE(store->Initialized());
    EXPECT_EQ(store->ConsoleUser()->ConsolePlayerId, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Storage data initialized with user id=-1"));
    EXPECT_EQ(journal, (std::vector<std::string>{"settingsSO", "globalStats", "completion"}));
    EXPECT_EQ(stats.Record, R"({"Runs":3})");
}

class StorageRoundTrip : public StoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StorageRoundTrip, SaveThenLoadRestoresEveryMember) {
    Open();
    SaveEvent event({.DataTag = "run", .UseEncryption = GetParam(), .SaveVersion = 6});
    store->SetSaveEventList({&event});
    RecordingSaveable crew(event, "Character_Ana");
    // This local hides the fixture's log for the rest of the test, so log.Record and log.ResetData
    // below mean the saved member, not the captured messages.
    RecordingSaveable log(event, "MB_EventManager");
    crew.Register();
    log.Register();
    crew.Record = R"({"Name":"Zoë","Needs":[0.1,1]})";
    // The braces inside the string are unbalanced on purpose: a loader that finds the end of a
    // record by counting braces without regard to quotes would cut this one short.
    log.Record = R"({"Entries":["Day {0}: a } b"]})";
    // Taken while the records are still filled, as the text the file is expected to hold.
    const auto text = event.CollectData();

    Calls save;
    store->Save("run", save.OnSuccess(), save.OnFailed(), false, false);
    EXPECT_EQ(save.Success, 1);
    EXPECT_EQ(save.Failed, 0);
    // The encrypted case encrypts the same text a second time and compares, which requires that
    // equal text and settings give equal bytes.
    EXPECT_EQ(FileBytes("run"), GetParam() ? store->Encrypt(text) : text);
    EXPECT_EQ(StorageDataManager::PathOf("run"), folder.string() + "//run");

    // The records are cleared in memory, so the values checked after the loads must have come from
    // the file.
    crew.ResetData();
    log.ResetData();
    // Two loads of one file: the version record is read after the members.
    for (int load = 0; load < 2; ++load) {
        Calls loading;
        store->Load("run", loading.OnCompletion(), false, false);
        EXPECT_EQ(loading.Completion, 1);
    }
    EXPECT_EQ(crew.Record, R"({"Name":"Zoë","Needs":[0.1,1]})");
    EXPECT_EQ(log.Record, R"({"Entries":["Day {0}: a } b"]})");
    // In the first load the members get their records before the version is known and see
    // UNREAD_SAVE_VERSION. That load leaves 6 in the event, so the second one shows them 6.
    EXPECT_EQ(crew.VersionsSeen, (std::vector<int>{SaveEvent::UNREAD_SAVE_VERSION, 6}));
    EXPECT_EQ(event.SaveVersion(), 6);
}

INSTANTIATE_TEST_SUITE_P(Encryption, StorageRoundTrip, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });

// Checks the format in both directions against stored files: the golden bytes must decode to the
// golden text, and saving the loaded members must give the golden bytes again. A change to the
// encryption, the text layout or the number format breaks it, and with it the reading of existing
// saves.
TEST_F(StorageDataManagerTest, ReadsAndWritesTheFileMadeByIndependentTools) {
    Open();
    RecordingSaveable character(encrypted, "Character_Ana");
    RecordingSaveable deck(encrypted, "deck_main");
    RecordingSaveable goals(encrypted, "MB_GoalManager");
    for (auto* member : {&character, &deck, &goals})
        member->Register();
    const auto golden = SaveFixture("golden_file");
    PutFile("survivalGameplay", golden);

    // Null callbacks are allowed for Load here and for Save below.
    store->Load("survivalGameplay", nullptr, false, false);
    EXPECT_EQ(encrypted.CollectData(), SaveFixture("golden_text.txt"));
    EXPECT_EQ(character.Record,
              R"({"ID":"Character_Ana","Name":"Zoë","Needs":[0.5,0.25,1.0],"Log":"Day {0}: found }"})");

    // With the file gone, the bytes compared at the end can only be those the save wrote.
    ASSERT_TRUE(platform::files::Delete(FileOf("survivalGameplay")));
    store->Save("survivalGameplay", nullptr, nullptr, false, false);
    EXPECT_EQ(FileBytes("survivalGameplay"), golden);
}

// One reason for a save to be refused before the file is touched. Name becomes the suffix of the
// test name, so it must be unique and hold only letters, digits or underscores.
struct RefusedSave {
    const char* Name;
    std::string Tag;
    bool MemberFailsToWrite;
    const char* Error;
};

class StorageRefusedSave : public StoreTest, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(StorageRefusedSave, WritesNothingAndRunsFailedOnce) {
    Open();
    RecordingSaveable member(encrypted, "m");
    member.Register();
    member.FailToWrite = GetParam().MemberFailsToWrite;
    // Earlier content under the same name shows that a refused save neither empties nor replaces
    // the file.
    PutFile(GetParam().Tag, "previous");

    Calls save;
    store->Save(GetParam().Tag, save.OnSuccess(), save.OnFailed(), false, false);
    EXPECT_EQ(save.Success, 0);
    EXPECT_EQ(save.Failed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().Error));
    EXPECT_EQ(FileBytes(GetParam().Tag), "previous");
}

INSTANTIATE_TEST_SUITE_P(Cases, StorageRefusedSave,
                         ::testing::Values(RefusedSave{"UnknownTag", "nobody", false,
                                                       "Unable to find SaveEventList with name=nobody"},
                                           RefusedSave{"MemberCannotWrite", "survivalGameplay", true,
                                                       "unwritable m"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StorageDataManagerTest, AWriteThatFailsRunsFailedOnly) {
    Open();
    // A directory with a child stands where the file should go, so the write fails although the
    // tag is known and the members can be collected. This reaches the failure path after the one
    // covered by the refused saves.
    std::filesystem::create_directories(FileOf("survivalGameplay") / "in_the_way");
    Calls save;
    store->Save("survivalGameplay", save.OnSuccess(), save.OnFailed(), false, false);
    EXPECT_EQ(save.Success, 0);
    EXPECT_EQ(save.Failed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "survivalGameplay"));
}

// An exception from a callback ends in the log and does not reach the caller. It also does not
// turn a finished save into a failed one: the success callback has run, so the failure callback
// must stay silent.
TEST_F(StorageDataManagerTest, ACallbackThatThrowsIsLoggedAndNothingElseRuns) {
    Open();
    Calls save;
    store->Save(
        "settings",
        [&] {
            ++save.Success;
            throw std::runtime_error("success broke");
        },
        save.OnFailed(), false, false);
    EXPECT_EQ(save.Success, 1);
    EXPECT_EQ(save.Failed, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "success broke"));

    Calls load;
    // Reads the file the save above has just written, so the throwing completion follows a load
    // that had data.
    store->Load(
        "settings",
        [&] {
            ++load.Completion;
            throw std::runtime_error("completion broke");
        },
        false, false);
    EXPECT_EQ(load.Completion, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "completion broke"));
}

TEST_F(StorageDataManagerTest, MissingAndEmptyFilesCompleteAndChangeNothing) {
    Open();
    RecordingSaveable member(plain, "m", R"({"kept":1})");
    member.Register();
    PutFile("settings", "");
    for (const char* file : {"settings", "nothing_here"}) {
        Calls load;
        // This overload takes the file name and the data tag separately, so both the empty and the
        // missing file are read for the event that member belongs to.
        store->Load(file, "settings", load.OnCompletion(), false, false);
        EXPECT_EQ(load.Completion, 1) << file;
    }
    // Received stays empty because no record was handed over at all, which is stricter than
    // finding the old value still in place.
    EXPECT_TRUE(member.Received.empty());
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);

    Calls deletion;
    store->DeleteAsync("nothing_here", deletion.OnCompletion());
    EXPECT_EQ(deletion.Completion, 1);
}

TEST_F(StorageDataManagerTest, ASecondStoreLosesOnlyItsComponent) {
    auto& other = LoadNow("Menu").CreateObject("Store again");
    auto& second = other.AddComponent<StorageDataManager>();
    // Weak handles are taken now because the reference to the second component may no longer be
    // used once it has been destroyed.
    platform::Weak<StorageDataManager> secondHandle(second);
    platform::Weak<platform::SceneObject> otherHandle(other);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Other StorageDataManager on scene"));
    EXPECT_EQ(StorageDataManager::TheInstance(), store);
    // The duplicate is removed by the time this step ends; the first store has kept its place as
    // the instance throughout.
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(secondHandle.IsAlive());
    EXPECT_TRUE(otherHandle.IsAlive());
    // The first store's object sits in the persistent scene, which is why it is still there after
    // Menu was loaded.
    EXPECT_TRUE(store->Object().OwningScene().IsPersistent());
}

} // namespace
