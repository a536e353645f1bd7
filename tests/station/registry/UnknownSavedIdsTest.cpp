/*
 * Loads one save in which a crew member, a tag list and a deck list each name an identifier the
 * content lacks, and builds a day log with the same kind of gap. Known identifiers stand after
 * each unknown one, so a reader that stopped early would lose them and fail the test. All the data
 * is read once, and a table of cases then checks the warning and the surviving values of each
 * record. A gap is not treated alike everywhere: some lists close it, while others keep an empty
 * place.
 */
#include "core/save/SaveEvent.h"
#include "graph/GraphRegistration.h"
#include "graph/events/EventTag.h"
#include "graph/events/EventTagList.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "station/registry/RegistryRegistration.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/Deck.h"
#include "survival/decks/DeckRegistration.h"
#include "survival/events/DayEventContentList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace quelvar;
using platform::LogLevel;
using ::testing::ElementsAre;

namespace {

// Content changes between versions: a saved identifier the registry no longer
// knows costs only its own entry, never the rest of the record.
class UnknownSavedIdsTest : public ::testing::Test {
protected:
    // The types are registered before the folder is loaded, so that the database can create the
    // assets it meets there.
    UnknownSavedIdsTest() {
        RegisterGraphTypes(database);
        RegisterCrewTypes(database);
        RegisterRegistryTypes(database);
        RegisterDeckTypes(database);
        database.RegisterType<SaveEvent>("SaveEvent");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/station/saved_ids");
    }

    template <typename T> T* Get(std::string_view guid) const { return database.Find<T>(guid); }
    SaveEvent& Save() const { return *Get<SaveEvent>("save_ids"); }

    // Declared before the database, so the log exists while the content loads and outlives it.
    platform::CapturingLogSink log;
    platform::AssetDatabase database;
};

// Keeps the order of the list, since the checks compare positions as well as content.
std::vector<std::string> StatusIds(const std::vector<CharacterStatus*>& statuses) {
    std::vector<std::string> ids;
    for (const auto* status : statuses)
        ids.push_back(status->Id());
    return ids;
}

TEST_F(UnknownSavedIdsTest, AnUnknownIdentifierInTheMiddleCostsOnlyItsOwnEntry) {
    // With broken fixture content, known identifiers would be missing too and the checks below
    // would mean nothing, so the test stops here.
    ASSERT_THAT(database.Errors(), ::testing::IsEmpty());
    // In char_kim the needs, lock, history and attributes follow the status lists, so their values
    // show that reading went on past status_gone. The unknown status is in the middle of one list
    // and at the start of the other.
    Save().SetLoadedData(
        R"({char_kim:{"ID":"char_kim","IsCaptain":false,"CurrentStatusesID":["status_sick","status_gone","status_calm"],)"
        R"("PreviousStatusesID":["status_gone","status_calm"],"Needs":[{"NeedStatus":1,"Value":0.3}],"IsLocked":true,)"
        R"("ShowsEndOfGameSlide":true,"History":[{"mTerm":"HISTORY_LINE"}],"Attributes":[{"ID":"attribute_wits","Value":0.9}]},)"
        R"(tagList_run:{"List":["etag_storm","etag_gone","etag_night"]},)"
        R"(active_decks:{"List":["deck_a","deck_gone","deck_b"]},SAVE_VERSION:{"Version":4}})");
    EXPECT_TRUE(Save().SendData()) << "no record failed";
    // The day log is not part of the loaded save: it is built straight from its own JSON and gets
    // the save event passed in.
    const DayEventContentList day(
        platform::json::Json::parse(
            R"({"PlayerChoices":[1],"DayList":[{"PureText":"one","CharacterID":"char_lu"},)"
            R"({"PureText":"two","CharacterID":"char_gone","Amount":2.5},)"
            R"({"PureText":"three","CharacterID":"char_kim"}]})"),
        &Save());

    auto* kim = Get<Character>("char_kim");
    auto* tags = Get<EventTagList>("tagList_run");
    auto* storm = Get<EventTag>("tag_storm");
    auto* night = Get<EventTag>("tag_night");
    // The checks capture the locals above by reference and run in the loop below, after all the
    // reading is done.
    const struct {
        const char* record;
        const char* warning;
        std::function<void()> check;
    } cases[] = {
        {"crew member", "Saved status id status_gone of character char_kim names no status",
         [&] {
             const auto& data = kim->RuntimeData();
             // The status lists close the gap: three saved identifiers give two statuses, in their
             // saved order.
             EXPECT_THAT(StatusIds(data.CurrentStatuses()), ElementsAre("status_sick", "status_calm"));
             EXPECT_THAT(StatusIds(data.PreviousStatuses()), ElementsAre("status_calm"));
             EXPECT_FLOAT_EQ(data.GetNeedById("need_health")->Value(), 0.3f);
             EXPECT_TRUE(data.Locked());
             ASSERT_EQ(data.History().size(), 1u);
             EXPECT_EQ(data.History()[0].Term, "HISTORY_LINE");
             EXPECT_FLOAT_EQ(data.GetAttributeById("attribute_wits")->Value(), 0.9f);
         }},
        {"tag list", "Saved tag etag_gone of tagList_run names no tag; it is dropped at the next save",
         [&] {
             // The tag list keeps a null in the place of etag_gone, so callers can meet one while
             // walking it. Serialize skips it, which turns three places into two written tags.
             EXPECT_THAT(tags->EventTags(), ElementsAre(storm, nullptr, night));
             EXPECT_TRUE(tags->IsTagOnList(night)) << "a forbidden tag after the unknown one stays forbidden";
             EXPECT_EQ(tags->Serialize(), R"({"List":["etag_storm","etag_night"]})");
         }},
        {"active decks", "Saved active deck deck_gone names no deck; it is left out",
         [&] {
             // Unlike the tag list, this one holds no null: deck_b moves up to the second place.
             EXPECT_THAT(Get<ActiveDecksListenerList>("active_decks")->ActiveDecks(),
                         ElementsAre(Get<Deck>("deck_a"), Get<Deck>("deck_b")));
         }},
        {"day log", "Saved event content names unknown CharacterID char_gone; the field is left empty",
         [&] {
             const auto& records = day.EventContentList();
             // The entry itself stays with its text and amount; only its character is null. Fewer
             // than three records would make the indexing below invalid, so the check ends there,
             // while the other cases still run.
             ASSERT_EQ(records.size(), 3u);
             EXPECT_EQ(records[0].ContentCharacter, Get<Character>("char_lu"));
             EXPECT_EQ(records[1].ContentCharacter, nullptr);
             EXPECT_EQ(records[1].PureText, "two");
             EXPECT_FLOAT_EQ(records[1].Amount, 2.5f);
             EXPECT_EQ(records[2].ContentCharacter, kim);
             EXPECT_EQ(day.PlayerChoices(), std::vector<int32_t>{1});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        c.check();
    }
    EXPECT_THAT(log.Texts(LogLevel::Error), ::testing::IsEmpty()) << "nothing was lost";
}

} // namespace
