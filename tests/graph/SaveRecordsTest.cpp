/*
 * Takes saved events and variables through the life of a save: play changes them, their records
 * are collected as text, a new game resets them and loading the text brings the change back. A
 * table gives the asset, the change and the exact records expected, and one parameterized test
 * walks through it in that fixed order, since the load proves something only after the reset has
 * undone the change. A second test loads hand-written texts one after another, where the version
 * left by one load decides how the next is read.
 */
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "graph/support/EventGraphTest.h"
#include "graph/variables/Variable.h"

#include <functional>
#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

using Mutation = std::function<void(EventGraphTest& test, platform::DataAsset& asset)>;

// One saved member: how play changes it, its record then, and its record once
// a new game has reset it.
struct SaveCase {
    const char* Guid;
    Mutation Change;
    const char* ChangedRecord;
    const char* ResetRecord;
};

// GoogleTest finds this function through the argument's namespace and shows the guid for a
// parameter, where it would otherwise print the bytes of the struct.
void PrintTo(const SaveCase& saveCase, std::ostream* out) {
    *out << saveCase.Guid;
}

// The value is captured by copy because the change runs long after this call has returned. A cast
// to a reference throws std::bad_cast if the asset is no Variable, which fails the test.
Mutation SetTo(NodeValue value) {
    return [value](EventGraphTest&, platform::DataAsset& asset) {
        dynamic_cast<Variable&>(asset).SetValue(value);
    };
}

// Keeps just the guid and looks the asset up when the change runs: the table is built at namespace
// level, before a test and its database exist.
Mutation SetToAsset(const char* guid) {
    return [guid](EventGraphTest& test, platform::DataAsset& asset) {
        dynamic_cast<Variable&>(asset).SetValue(NodeValue(&test.Asset<platform::DataAsset>(guid)));
    };
}

// Appends to the variable's own list, as list nodes do.
Mutation AppendCrew() {
    return [](EventGraphTest& test, platform::DataAsset& asset) {
        // This shared pointer is a copy, but it leads to the same list, so no SetValue is needed
        // after appending.
        auto list = dynamic_cast<Variable&>(asset).GetValue().As<std::shared_ptr<ObjectList>>();
        list->Elements.emplace_back(&test.Ana());
        list->Elements.emplace_back(&test.Ben());
    };
}

Mutation PhaseTo(EQuelvarEventPhase phase) {
    return [phase](EventGraphTest&, platform::DataAsset& asset) {
        dynamic_cast<QuelvarEvent&>(asset).SetCurrentPhase(phase);
    };
}

// Records are compared as whole strings, so member order and number format count. Phases are
// written as numbers, such as ACTION as 3 and READY as 1. The reset record differs by asset and is
// not simply zero: "condition-first" goes back to phase 1 but "event-report" to 4.
const std::vector<SaveCase> SAVE_CASES{
    {"event-junked",
     [](EventGraphTest& test, platform::DataAsset& asset) {
         test.InstallEventManager();
         auto& survival = dynamic_cast<SurvivalEvent&>(asset);
         survival.Run();
         // A reset sets this flag to true, so false is the value that makes the change visible in
         // the record.
         survival.SetWasEventSuccessful(false);
     },
     R"({"WasEventExecute":true,"CurrentState":3,"CurrentPhase":3,"WasEventSuccessful":false})",
     R"({"WasEventExecute":false,"CurrentState":1,"CurrentPhase":1,"WasEventSuccessful":true})"},
    // A new game keeps the length: the expedition manager sets it for every expedition.
    {"event-expedition",
     [](EventGraphTest&, platform::DataAsset& asset) {
         auto& expedition = dynamic_cast<ExpeditionEvent&>(asset);
         expedition.SetExpeditionLength(4);
         expedition.Run();
     },
     R"({"CurrentState":2,"ExpeditionLength":4,"CurrentPhase":4,"WasEventExecuted":true,"WasEventSuccessful":false})",
     R"({"CurrentState":1,"ExpeditionLength":4,"CurrentPhase":1,"WasEventExecuted":false,"WasEventSuccessful":false})"},
    {"condition-first", PhaseTo(EQuelvarEventPhase::ACTION), R"({"CurrentPhase":3})",
     R"({"CurrentPhase":1})"},
    {"event-report", PhaseTo(EQuelvarEventPhase::READY), R"({"CurrentPhase":1})", R"({"CurrentPhase":4})"},
    {"event-system", PhaseTo(EQuelvarEventPhase::FINISHED), R"({"CurrentPhase":5})", R"({"CurrentPhase":4})"},
    {"event-status", PhaseTo(EQuelvarEventPhase::NONE), R"({"CurrentPhase":0})", R"({"CurrentPhase":4})"},
    {"var-bool", SetTo(false), R"({"Value":false})", R"({"Value":true})"},
    {"var-int", SetTo(-3), R"({"Value":-3})", R"({"Value":7})"},
    {"var-float", SetTo(0.1f), R"({"Value":0.1})", R"({"Value":0.5})"},
    {"var-string", SetTo("dusk"), R"({"Value":"dusk"})", R"({"Value":"dawn"})"},
    {"var-localized", SetTo(LocalizedString{"NIGHT_TITLE", true, 12, false, true}),
     R"({"Term":{"mTerm":"NIGHT_TITLE","mRTL_IgnoreArabicFix":true,"mRTL_MaxLineLength":12,"mRTL_ConvertNumbers":false,"m_DontLocalizeParameters":true}})",
     R"({"Term":{"mTerm":"DAY_TITLE","mRTL_IgnoreArabicFix":false,"mRTL_MaxLineLength":0,"mRTL_ConvertNumbers":false,"m_DontLocalizeParameters":false}})"},
    {"var-character", SetToAsset("char_ana"), R"({"Value":"char_ana"})", R"({"Value":"char_ben"})"},
    {"var-item", SetToAsset("asset_rope"), R"({"Value":"item_rope"})", R"({"Value":""})"},
    // Untyped lists have no record form for their elements.
    {"var-list", AppendCrew(), R"({"Value":[]})", R"({"Value":[]})"},
    {"var-character-list", AppendCrew(), R"({"Value":["char_ana","char_ben"]})", R"({"Value":[]})"},
    {"local-bool", SetTo(true), R"({"Value":true})", R"({"Value":false})"},
    {"local-int", SetTo(12), R"({"Value":12})", R"({"Value":0})"},
    {"local-float", SetTo(-2.25f), R"({"Value":-2.25})", R"({"Value":1.5})"},
    {"local-character", SetToAsset("char_ben"), R"({"Value":"char_ben"})", R"({"Value":""})"},
    {"local-item", SetTo(nullptr), R"({"Value":""})", R"({"Value":"item_rope"})"},
};

class SaveRecordsTest : public EventGraphTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    SaveRecordsTest() : EventGraphTest({"events", "variables"}) {}
};

TEST_P(SaveRecordsTest, PlayIsSavedANewGameResetsItAndALoadRestoresIt) {
    // A fixture that failed to load would otherwise show up later as a missing asset or a wrong
    // record. The message is evaluated just on failure, so front() isn't called on an empty list.
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    const auto& saveCase = GetParam();
    auto& asset = Asset<platform::DataAsset>(saveCase.Guid);
    // The change reaches the asset through its variable or event type, the records through
    // ISaveable; both are the same object.
    auto& member = dynamic_cast<ISaveable&>(asset);
    // Drops what loading the fixtures logged, so that the error check at the end covers this
    // test's own steps.
    _log.Clear();

    saveCase.Change(*this, asset);
    EXPECT_EQ(member.Serialize(), saveCase.ChangedRecord);
    // Collected while the change is still in place; after ResetGame() there would be just start
    // values to save.
    const std::string text = Save().CollectData();
    // The text can hold the records of other assets too, so the guid and record are searched for
    // as one piece.
    EXPECT_NE(text.find(std::string(saveCase.Guid) + ":" + saveCase.ChangedRecord), std::string::npos)
        << text;

    Save().ResetGame();
    EXPECT_EQ(member.Serialize(), saveCase.ResetRecord);

    Load(text);
    // For "var-list" the record is the same at all three points, so that case shows its form and
    // not that the elements came back.
    EXPECT_EQ(member.Serialize(), saveCase.ChangedRecord);
    EXPECT_TRUE(_log.Texts(platform::LogLevel::Error).empty())
        << _log.Texts(platform::LogLevel::Error).front();
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndVariableKind, SaveRecordsTest, ::testing::ValuesIn(SAVE_CASES));

class SurvivalRecordVersionTest : public EventGraphTest {
protected:
    SurvivalRecordVersionTest() : EventGraphTest({"events"}) {}
};

// The version record comes last in a file, so a record is read under the
// version of the file loaded before: a fresh store has 4 in force.
TEST_F(SurvivalRecordVersionTest, FlagsOfRecordsReadUnderAVersionBelowFourAreNotTrusted) {
    const std::string record =
        R"(event-junked:{"WasEventExecute":true,"CurrentState":2,"CurrentPhase":4,"WasEventSuccessful":false})";
    const std::string version3 = "{" + record + R"(,SAVE_VERSION:{"Version":3}})";
    const std::string version4 = "{" + record + R"(,SAVE_VERSION:{"Version":4}})";
    struct Step {
        // Refers to the strings above, which outlive the list of steps.
        const std::string& Text;
        bool Executed;
        bool Successful;
    };
    // Load 1 is read under 4 and takes true and false from the record. It leaves 3 in force, so
    // load 2 gives false and true, the values a new game has. Load 3 does the same although its
    // own text says 4, and load 4 then takes the recorded flags again.
    const std::vector<Step> loads{
        {version3, true, false}, {version3, false, true}, {version4, false, true}, {version4, true, false}};

    auto& survival = Asset<SurvivalEvent>("event-junked");
    for (size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE("load " + std::to_string(i + 1));
        Load(loads[i].Text);
        EXPECT_EQ(survival.WasEventExecuted(), loads[i].Executed);
        EXPECT_EQ(survival.WasEventSuccessful(), loads[i].Successful);
        // State 2 and phase 4 are taken from the record under either version; just the two flags
        // depend on it.
        EXPECT_EQ(survival.CurrentState(), SurvivalEvent::EEventState::DISCARDED);
        EXPECT_EQ(survival.CurrentPhase(), EQuelvarEventPhase::REPORT);
    }
}

} // namespace
} // namespace quelvar::testing
