/*
 * Drives a save event through its whole cycle with members that note what happens to them.
 * Registering resets a member and hands it a record kept from the last load; CollectData joins the
 * members' records into one text. Loading takes two steps: SetLoadedData splits the text and
 * builds the reference table, then SendData hands the records out, and FinishLoad drops the table.
 * The kept records and the save version outlive a load, so the order of the calls decides what a
 * member sees.
 */
#include "core/save/SaveEvent.h"
#include "core/save/ObjectsReferenceList.h"
#include "core/save/RecordingSaveable.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quelvar;
using quelvar::platform::CapturingLogSink;
using quelvar::platform::LogLevel;
using quelvar::testing::RecordingSaveable;

namespace {

TEST(SaveEvent, CollectsMembersInRegistryOrderWithTheVersionLast) {
    SaveEvent event({.DataTag = "survivalGameplay", .SaveVersion = 5});
    RecordingSaveable goals(event, "MB_GoalManager", R"({"Goals":["g1"]})");
    RecordingSaveable deck(event, "deck_1", R"({"n":1})");
    goals.Register();
    deck.Register();
    EXPECT_EQ(event.CollectData(),
              R"({MB_GoalManager:{"Goals":["g1"]},deck_1:{"n":1},SAVE_VERSION:{"Version":5}})");

    SaveEvent unversioned({.DataTag = "plain", .AddSaveFileVersion = false});
    EXPECT_EQ(unversioned.CollectData(), "{}");
    // The record holds "{0}" to show that member text is copied as it is and not taken for a
    // format placeholder.
    RecordingSaveable only(unversioned, "a", R"({"x":"{0}"})");
    only.Register();
    EXPECT_EQ(unversioned.CollectData(), R"({a:{"x":"{0}"}})");
}

// The first member keeps the ID. The second is reset like any other but not listed, so its later
// Unregister must not remove the first by the ID they share. The expected texts also show the
// defaults: the version is added, and it is 1.
TEST(SaveEvent, RegistrationResetsAndRefusesASecondMemberWithTheSameID) {
    CapturingLogSink log;
    SaveEvent event({.DataTag = "f"});
    RecordingSaveable first(event, "id", R"({"who":1})");
    RecordingSaveable second(event, "id", R"({"who":2})");
    first.Register();
    second.Register();
    EXPECT_EQ(first.Resets, 1);
    EXPECT_EQ(second.Resets, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is an object with this ID: id"));
    EXPECT_EQ(event.CollectData(), R"({id:{"who":1},SAVE_VERSION:{"Version":1}})");

    RecordingSaveable stranger(event, "never");
    stranger.Unregister();
    EXPECT_EQ(event.CollectData(), R"({id:{"who":1},SAVE_VERSION:{"Version":1}})");

    // The refused member going away (its teardown unregisters) leaves the live one saved.
    second.Unregister();
    EXPECT_EQ(event.CollectData(), R"({id:{"who":1},SAVE_VERSION:{"Version":1}})");
    first.Unregister();
    EXPECT_EQ(event.CollectData(), R"({SAVE_VERSION:{"Version":1}})");
}

TEST(SaveEvent, HandsRecordsOutInFileOrderAndKeepsTheRestForLateMembers) {
    SaveEvent event({.DataTag = "f"});
    std::vector<std::string> journal;
    RecordingSaveable a(event, "a");
    RecordingSaveable b(event, "b");
    // One journal for both members shows the order between them, which their own lists could not.
    // The members register as a, b while the file has b first, and the file's order wins.
    a.Journal = b.Journal = &journal;
    a.Register();
    b.Register();

    event.SetLoadedData(R"({b:{"n":2},late:{"n":3},a:{"n":1}})");
    EXPECT_TRUE(journal.empty()) << "splitting hands nothing out";
    EXPECT_TRUE(event.SendData());
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a.Record, R"({"n":1})");

    RecordingSaveable late(event, "late");
    // Registering resets first and reads second. The other way round, the reset would wipe the
    // record just handed over.
    late.Register();
    EXPECT_EQ(late.Resets, 1);
    EXPECT_EQ(late.Received, std::vector<std::string>{R"({"n":3})"});

    // A scene loaded again registers its component again and gets the same record.
    late.Unregister();
    late.Register();
    EXPECT_EQ(late.Resets, 2);
    EXPECT_EQ(late.Received.size(), 2u);

    // A new game also drops the kept records; otherwise a scene loaded later would bring back
    // state from the old save.
    event.ResetGame();
    EXPECT_EQ(a.Resets, 2);
    EXPECT_EQ(a.Record, "{}");
    late.Unregister();
    late.Register();
    EXPECT_EQ(late.Received.size(), 2u) << "after a new game a late member only resets";
}

TEST(SaveEvent, MembersReadWithTheVersionOfTheFileLoadedBefore) {
    SaveEvent writer({.DataTag = "f", .SaveVersion = 7});
    RecordingSaveable source(writer, "m", R"({"v":1})");
    source.Register();
    const auto text = writer.CollectData();

    SaveEvent reader({.DataTag = "f"});
    RecordingSaveable member(reader, "m");
    member.Register();
    EXPECT_EQ(reader.SaveVersion(), SaveEvent::UNREAD_SAVE_VERSION);
    for (int load = 0; load < 2; ++load) {
        reader.SetLoadedData(text);
        reader.SendData();
    }
    // The version is the last record in the file, so members read before it is known. The first
    // load shows them the unread value 4, and the second shows the 7 left by the first.
    EXPECT_EQ(member.VersionsSeen, (std::vector<int>{4, 7}));
    EXPECT_EQ(reader.SaveVersion(), 7);

    reader.SetLoadedData(R"({m:{}})");
    reader.SendData();
    EXPECT_EQ(reader.SaveVersion(), 7) << "a file without the record keeps the version";
    // A version record without its field counts as version 0, unlike a missing record, which
    // leaves the 7 in place.
    reader.SetLoadedData(R"({SAVE_VERSION:{}})");
    reader.SendData();
    EXPECT_EQ(reader.SaveVersion(), 0);
}

TEST(SaveEvent, AMemberThatCannotReadItsRecordDoesNotStopTheOthers) {
    CapturingLogSink log;
    SaveEvent event({.DataTag = "f"});
    RecordingSaveable first(event, "first");
    RecordingSaveable broken(event, "broken");
    RecordingSaveable last(event, "last");
    for (auto* member : {&first, &broken, &last})
        member->Register();
    broken.FailToRead = true;

    event.SetLoadedData(R"({first:{"n":1},broken:{"n":2},SAVE_VERSION:{"Version":"x"},last:{"n":3}})");
    // False means that at least one record could not be read. The rest are still handed out,
    // including the one that follows the broken version record.
    EXPECT_FALSE(event.SendData());
    EXPECT_EQ(first.Record, R"({"n":1})");
    EXPECT_EQ(last.Record, R"({"n":3})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SAVE_VERSION"));
    EXPECT_EQ(event.SaveVersion(), SaveEvent::UNREAD_SAVE_VERSION);

    // A late member that cannot read is registered all the same.
    RecordingSaveable lateBroken(event, "first");
    first.Unregister();
    lateBroken.FailToRead = true;
    lateBroken.Register();
    // The empty record comes from lateBroken, as the earlier member of that ID held {"n":1}. The
    // ID had to be freed first, or the new member would have been refused as a duplicate.
    EXPECT_NE(event.CollectData().find("first:{}"), std::string::npos);
}

// The new text must be split completely before it replaces the old records. The repeated key makes
// the split throw, so a member registered afterwards still gets n 1, not 2 or 3.
TEST(SaveEvent, ATextThatDoesNotSplitLeavesTheLastLoadInPlace) {
    SaveEvent event({.DataTag = "f"});
    event.SetLoadedData(R"({m:{"n":1}})");
    event.SendData();
    EXPECT_THROW(event.SetLoadedData(R"({m:{"n":2},m:{"n":3}})"), SaveTextException);
    RecordingSaveable member(event, "m");
    member.Register();
    EXPECT_EQ(member.Record, R"({"n":1})");
}

// The event has to notice that a listed member is gone, as calling it would touch a destroyed
// object. A record left without a reader is no failure, so SendData still gives true.
TEST(SaveEvent, AMemberDestroyedWithoutUnregisteringIsLeftOut) {
    SaveEvent event({.DataTag = "f", .AddSaveFileVersion = false});
    RecordingSaveable kept(event, "kept");
    kept.Register();
    {
        RecordingSaveable forgotten(event, "gone");
        forgotten.Register();
    }
    EXPECT_EQ(event.CollectData(), "{kept:{}}");
    event.SetLoadedData("{gone:{}}");
    EXPECT_TRUE(event.SendData());
    event.ResetGame();
    EXPECT_EQ(kept.Resets, 2);
}

// Counts how often the table is built and dropped, and knows one object: itself, under its own
// Guid.
class CountingReferenceList : public ObjectsReferenceList {
public:
    void Load(platform::AssetReader&) override {}
    void Build() override { ++Builds; }
    void Destroy() override { ++Destroys; }
    platform::DataAsset* FindReferenceObjectByGUID(const std::string& id) override {
        return id == Guid() ? this : nullptr;
    }
    int Builds = 0;
    int Destroys = 0;
};

TEST(SaveEvent, ReferenceTableLivesFromSplitToFinishLoad) {
    CountingReferenceList references;
    references.SetIdentity("CountingReferenceList", "refs", "refs");
    SaveEvent event({.DataTag = "f", .ReferenceList = &references});
    // A text that fails to split must not build the table.
    EXPECT_THROW(event.SetLoadedData("{"), SaveTextException);
    EXPECT_EQ(references.Builds, 0);
    event.SetLoadedData("{a:{}}");
    EXPECT_EQ(references.Builds, 1);
    EXPECT_EQ(event.GetReferenceObjectByID("refs"), &references);
    event.FinishLoad();
    EXPECT_EQ(references.Destroys, 1);

    SaveEvent without({.DataTag = "g"});
    // An event without a table throws on a lookup instead of giving null, yet FinishLoad can still
    // be called on it.
    EXPECT_THROW(without.GetReferenceObjectByID("refs"), platform::EngineException);
    without.FinishLoad();
}

} // namespace
