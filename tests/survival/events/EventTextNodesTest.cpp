/*
 * Checks how text records are built by nodes, translated, logged and read back from a save. Some
 * tests fill a record by hand and ask it for its text; others run nodes of two fixture events,
 * then compare what the views received with what the manager logged for the day. The phase must be
 * set before a node runs, because it decides which view gets the text, while the log gets the
 * record in each phase tried here.
 */
#include "survival/events/EventNodesFixture.h"

#include "station/registry/SurvivalReferenceList.h"
#include "survival/items/GameResource.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quelvar::testing {
namespace {

using platform::LocalizedString;
using ::testing::HasSubstr;

// Positions of nodes in the "ev_texts" graph, so they change if nodes are reordered there.
constexpr size_t ON_ACTION = 0, ON_REPORT = 7;
// Positions in the "ev_text_rules" graph; they mean nothing in the other event.
constexpr size_t OPEN_VARIABLE = 0, WRONG_VARIABLE = 2, NO_VARIABLES_OPEN_OUT = 4, TOP_EXPEDITION = 5,
                 EXPEDITION = 7;

// Builds a record from plain terms. Names and values belong together by position, so both lists
// should have the same length.
EventContentData Record(std::vector<std::string> terms, std::vector<std::string> names = {},
                        std::vector<std::string> values = {}) {
    EventContentData record;
    for (auto& term : terms)
        record.Texts.push_back({term});
    record.VariableNames = std::move(names);
    for (auto& value : values)
        record.VariableValues.push_back({value});
    return record;
}

// Each case has two expectations because the texts can differ: the translation comes from the
// terms alone, while the shown text falls back to the plain words when that translation is empty.
TEST_F(EventNodesTest, TextRecordsTranslateTheirLinesWithTheirOwnVariables) {
    struct Case {
        const char* Name;
        EventContentData Record;
        std::string Translated;
        std::string Shown;
    };
    auto visit = Record({"VISIT_LINE"});
    visit.ContentCharacter = &Ada();
    visit.Item = &Get<IItem>("asset_knife");
    // The two lists run in parallel by variable index. Variable 0 is a string, so its int slot
    // holds -1; variable 1 is the number 2, so its string slot is empty.
    visit.LocalVariablesInts = std::vector<int32_t>{-1, 2};
    visit.LocalStringVariables = std::vector<LocalizedString>{{"PLACE_DOCK"}, {}};
    auto emptyWithPlain = Record({"EMPTY_TERM"});
    emptyWithPlain.PureText = "Plain words";
    auto expedition = Record({"EXPEDITION_LINE"});
    expedition.ExpeditionCharacter = &Bo();
    expedition.LocalVariablesInts = std::vector<int32_t>{5};
    auto option = Record({"TWO_OPTIONS"});
    // The term translates to "{[1|first/second]}": variable 1 holds 1, and options count from
    // zero, so "second" is picked. Variable 0 is only there to fill its place.
    option.LocalVariablesInts = std::vector<int32_t>{0, 1};
    const Case cases[] = {
        {"term with its variables", visit, "Ada trades the Knife in the dock: 2 crates, two",
         "Ada trades the Knife in the dock: 2 crates, two"},
        {"empty translation, plain text", emptyWithPlain, "", "Plain words"},
        {"plain text only", EventContentData::PlainText(EEventContentType::TEXT, "Only plain"), "",
         "Only plain"},
        // The pair after line 0 is replaced before line 1 is appended.
        {"pair replaced up to its line",
         Record({"LINE_WITH_MARK", "SECOND_LINE"}, {"{[MARK]}"}, {"MARK_VALUE"}), "Bring tea and {[MARK]}",
         "Bring tea and {[MARK]}"},
        {"expedition member", expedition, "Bo Okafor is out, his crate: 5", "Bo Okafor is out, his crate: 5"},
        {"option picked by a variable", option, "second", "second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Record.GetTranslatedText(), c.Translated);
        EXPECT_EQ(c.Record.ShownText(), c.Shown);
    }
    // The record answers only while it translates.
    EXPECT_EQ(platform::Localization::Instance().GetTranslation("TWO_OPTIONS"), "{[1|first/second]}");
}

// Resource cards [chemical, none, power] are logged by card position, so the first card's
// pick names the first picture, not the hidden slot's.
TEST_F(EventNodesTest, ResourceChoicePicturesStayByCardPosition) {
    const GameResource chemical(&Get<Resource>("res_chemical"), 1), none,
        power(&Get<Resource>("res_power"), 3);
    // The middle card has no resource, yet it must keep its place among the pictures.
    manager->DisplayChoiceContent(true, chemical, none, power);
    // Comes after the choice is displayed, since a pick is stored only when the day already has an
    // entry. It records card 0 for event 0.
    manager->SetDaysChoiceForStarlog(0, 0);
    const auto& day = manager->DayEventContentLists().at(0);
    const auto& record = day.EventContentList().back();
    ASSERT_EQ(record.ContentType, EEventContentType::CHOICE);
    // The empty string holds position 1 for the hidden card. Without it the power icon would slide
    // to position 1 and a pick of card 2 would name the wrong picture.
    EXPECT_EQ(record.ChoiceSprites,
              (std::vector<std::string>{"icon_chemical", "", "icon_power", "no_choice_card"}));
    EXPECT_EQ(record.ChoiceSprites.at(static_cast<size_t>(day.PlayerChoices().at(0))), "icon_chemical");
}

TEST_F(EventNodesTest, TheLegacyTextLineIsReadFromSavesBeforeVersionThree) {
    auto record = Record({"ITEM_LINE"});
    auto saved = record.Save();
    // The saved object now holds the old single line beside the current list, so the result shows
    // which of them the reader used.
    saved["Text"] = LocalizedString{"GREETING"};
    saved["VariableNames"] = nlohmann::json::array({"x"});
    Save().SetLoadedData(R"({SAVE_VERSION:{"Version":2}})");
    Save().SendData();
    // Everything below depends on the version having been taken over, so the test stops here if it
    // was not.
    ASSERT_EQ(Save().SaveVersion(), 2);
    const auto legacy = EventContentData::Read(saved, &Save());
    EXPECT_EQ(legacy.Texts, std::vector<LocalizedString>{{"GREETING"}});
    // For version 2 the names are ignored as well, although "x" is present in the saved object.
    EXPECT_TRUE(legacy.VariableNames.empty());
    saved["Text"] = LocalizedString{"NO_SUCH_TERM"};
    EXPECT_TRUE(EventContentData::Read(saved, &Save()).Texts.empty())
        << "an untranslated legacy line is dropped";

    // The same saved object is read again under version 3: now the list and its names count, and
    // the untranslatable old line has no effect.
    Save().SetLoadedData(R"({SAVE_VERSION:{"Version":3}})");
    Save().SendData();
    const auto current = EventContentData::Read(saved, &Save());
    EXPECT_EQ(current.Texts, std::vector<LocalizedString>{{"ITEM_LINE"}});
    EXPECT_EQ(current.VariableNames, std::vector<std::string>{"x"});
}

TEST_F(EventNodesTest, StringAndIntParametersOutsideTheVariablesAnswerNothingAndLogTheError) {
    auto record = Record({"TWO_OPTIONS"});
    record.LocalVariablesInts = std::vector<int32_t>{3};
    record.LocalStringVariables = std::vector<LocalizedString>{{"PLACE_DOCK"}};
    EXPECT_EQ(record.GetParameterValue("0"), "3");
    EXPECT_EQ(record.GetParameterValue("STRVAR_0"), "the dock");
    // One int (3) and one string are set. "STRVAR_1" and "1" point past the end, "STRVAR_x" has no
    // number, "0|a/b" finds value 3 but only options 0 and 1, and "1x" is not a plain index.
    for (const char* parameter : {"STRVAR_1", "STRVAR_x", "1", "0|a/b", "1x"}) {
        SCOPED_TRACE(parameter);
        // Cleared for each parameter, so the count of one proves that this very parameter logged
        // its error.
        log.Clear();
        EXPECT_EQ(record.GetParameterValue(parameter), std::nullopt);
        EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
    }
    log.Clear();
    record.GetParameterValue("STRVAR_1");
    EXPECT_THAT(log.Texts(platform::LogLevel::Error),
                ::testing::ElementsAre("There are 1 but parameter STRVAR_1 wanted 1 string variable"));
    // An absent list differs from one that is too short: both answer nothing, but only the short
    // one logs an error.
    record.LocalStringVariables.reset();
    log.Clear();
    EXPECT_EQ(record.GetParameterValue("STRVAR_0"), std::nullopt);
    EXPECT_THAT(log.Texts(platform::LogLevel::Error), ::testing::IsEmpty()) << "no list: nothing to ask";
    EXPECT_EQ(record.GetParameterValue("CHARACTER_NAME"), std::nullopt);
}

TEST_F(EventNodesTest, AnEventsTextsAndPictureReachTheirViewsAndTheDayLogAndComeBackFromTheSave) {
    auto& event = Event("ev_texts");
    // Set before the nodes run, because the decision node hands out this number when it is pulled.
    TestDecisionNode::ChoosenNumber = 2;
    event.SetCurrentPhase(EQuelvarEventPhase::ACTION);
    Run(event, ON_ACTION);
    event.SetCurrentPhase(EQuelvarEventPhase::REPORT);
    Run(event, ON_REPORT);

    // Three records reach the event view in the action phase and one line reaches the report
    // panel, which together make the four logged below.
    ASSERT_EQ(eventView.Shown.size(), 3u);
    const auto& visit = eventView.Shown[0];
    EXPECT_EQ(visit.ContentType, EEventContentType::TEXT);
    EXPECT_EQ(visit.ShownText(), "Ada trades the Knife in the dock: 2 crates, two");
    EXPECT_EQ(visit.LocalVariablesInts, (std::vector<int32_t>{-1, 2}));
    EXPECT_EQ(visit.LocalStringVariables, (std::vector<LocalizedString>{{"PLACE_DOCK"}, {}}));
    EXPECT_EQ(visit.ExpeditionCharacter, nullptr);
    EXPECT_EQ(eventView.Shown[1].ContentType, EEventContentType::SPRITE);
    EXPECT_EQ(eventView.Shown[1].Sprite, "dock_picture");
    EXPECT_EQ(eventView.Shown[1].SpriteAlign, ESpriteAlign::RIGHT);
    EXPECT_EQ(eventView.Shown[2].ShownText(), "Plain words");
    EXPECT_EQ(reportPanel.Shown, std::vector<std::string>{"Day at the dock, 7 crates, answer 2"});

    const auto& logged = manager->DayEventContentLists().at(0).EventContentList();
    ASSERT_EQ(logged.size(), 4u);
    // A copy, because loading the save further down may replace the records that the reference
    // points into.
    const auto top = logged[3];
    EXPECT_EQ(top.ContentType, EEventContentType::TOP_TEXT);
    // Bool, Int, localised string and decision, each by the port type of its source.
    EXPECT_EQ(top.LocalVariablesInts, (std::vector<int32_t>{1, 7, -1, 2}));
    // Each input keeps a slot in both lists. The ints read 1 for the bool, 7 for the int, -1 for
    // the string and 2 for the decision; only the third string slot is filled.
    EXPECT_EQ(top.LocalStringVariables, (std::vector<LocalizedString>{{}, {}, {"PLACE_DOCK"}, {}}));

    std::vector<std::string> shownBefore;
    for (const auto& record : logged)
        shownBefore.push_back(record.ShownText());
    // Built before loading, so that the character and item named in the save can be found again as
    // the same objects, which the address checks below demand.
    Get<SurvivalReferenceList>("survival_registry").Build();
    manager->Deserialize(manager->Serialize());
    const auto& loaded = manager->DayEventContentLists().at(0).EventContentList();
    ASSERT_EQ(loaded.size(), 4u);
    for (size_t i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(loaded[i].ShownText(), shownBefore[i]) << "record " << i;
    EXPECT_EQ(loaded[0].ContentCharacter, &Ada());
    EXPECT_EQ(loaded[0].Item, &Get<IItem>("asset_knife"));
    EXPECT_EQ(loaded[3].LocalVariablesInts, top.LocalVariablesInts);
    EXPECT_EQ(loaded[3].LocalStringVariables, top.LocalStringVariables);
}

TEST_F(EventNodesTest, TextNodeRulesForVariablesOutputsAndTheExpeditionMember) {
    auto& event = Event("ev_text_rules");
    event.SetCurrentPhase(EQuelvarEventPhase::ACTION);
    FakeExpeditions expeditions;
    expeditions.Member = &Bo();

    // An open variable input fails the node before anything is shown.
    EXPECT_THAT(FailureOf(event, OPEN_VARIABLE), HasSubstr("\"Var 0\""));
    EXPECT_TRUE(eventView.Shown.empty());
    EXPECT_TRUE(manager->DayEventContentLists().empty());

    Run(event, WRONG_VARIABLE);
    EXPECT_THAT(log.Texts(platform::LogLevel::Error),
                ::testing::ElementsAre("Error in DisplayTextNode - wrong connection!!!"));
    // The wrongly connected variable 0 becomes -1 and the node carries on. Variable 1 still holds
    // 1, so the option text is "second".
    EXPECT_EQ(eventView.Shown.back().LocalVariablesInts, (std::vector<int32_t>{-1, 1}));
    EXPECT_EQ(eventView.Shown.back().ShownText(), "second");

    // Shown and logged, then the open "Out" fails; four inputs give no lists at all.
    EXPECT_THAT(FailureOf(event, NO_VARIABLES_OPEN_OUT), HasSubstr("Out"));
    EXPECT_EQ(eventView.Shown.back().ShownText(), "You found a {[ITEM_NAME]}") << "no item to name";
    // The lists are absent, not merely empty, when the node has no variable inputs.
    EXPECT_FALSE(eventView.Shown.back().LocalVariablesInts.has_value());
    EXPECT_FALSE(eventView.Shown.back().LocalStringVariables.has_value());
    // One record from the wrong connection and one from the open output; the open variable input
    // failed before logging.
    EXPECT_EQ(manager->DayEventContentLists().at(0).EventContentList().size(), 2u);

    // Until expeditions exist nobody is out.
    Run(event, EXPEDITION);
    EXPECT_EQ(eventView.Shown.back().ExpeditionCharacter, nullptr);
    // The service has to be removed again before the local object goes out of scope.
    ExpeditionManagerService::Install(expeditions, expeditions.LifetimeToken());
    Run(event, EXPEDITION);
    Run(event, TOP_EXPEDITION);
    ExpeditionManagerService::Uninstall(expeditions);
    // Index 3 is the second expedition run: 0 is the wrong connection, 1 the open output, 2 the
    // run with nobody out. The member was stored when the node ran, so it survives the uninstall.
    EXPECT_EQ(manager->DayEventContentLists().at(0).EventContentList().at(3).ExpeditionCharacter, &Bo());
    EXPECT_EQ(manager->DayEventContentLists().at(0).EventContentList().at(3).ShownText(),
              "Bo Okafor is out, his crate: 1");
    EXPECT_EQ(eventView.Shown.back().ContentType, EEventContentType::TOP_TEXT);
    const auto& topText = manager->DayEventContentLists().at(0).EventContentList().back();
    EXPECT_EQ(topText.ContentType, EEventContentType::TOP_TEXT);
    // A top text carries no expedition member, even though Bo was out when it ran.
    EXPECT_EQ(topText.ExpeditionCharacter, nullptr);
}

TEST_F(EventNodesTest, ATextInThePreparationGraphIsLoggedButNotShown) {
    auto& event = Event("ev_text_rules");
    event.SetCurrentPhase(EQuelvarEventPhase::PREPARE);
    // The wrong connection does not stop the node, so it still produces one record to log.
    Run(event, WRONG_VARIABLE);
    EXPECT_TRUE(eventView.Shown.empty());
    EXPECT_TRUE(reportPanel.Shown.empty());
    EXPECT_EQ(manager->DayEventContentLists().at(0).EventContentList().size(), 1u);
}

} // namespace
} // namespace quelvar::testing
