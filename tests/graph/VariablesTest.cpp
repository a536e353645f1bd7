/*
 * Checks variable assets through their whole life: which values they accept, the record they save,
 * and what resetting, unloading and loading make of them. Most tests change a variable through
 * SetValue, Deserialize or its Value field, and then look at its serialized record or at the
 * collected save data. ResetGame and OnDisable are different paths back to the initial value, and
 * not every variable follows the first. Later tests cover the tables that turn identifiers into
 * objects, and two scenes that share a flag through an asset.
 */
#include "core/base/TZBehaviour.h"
#include "graph/events/SurvivalEventReferenceList.h"
#include "graph/support/EventGraphTest.h"
#include "graph/support/TestNodes.h"
#include "graph/variables/GlobalVariables.h"
#include "graph/variables/VariableReferenceList.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "survival/crew/CharacterVariables.h"

#include <functional>
#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

using platform::LogLevel;

class VariablesTest : public EventGraphTest {
protected:
    VariablesTest() : EventGraphTest({"variables"}) {}

    Variable& VariableOf(std::string_view guid) { return Asset<Variable>(guid); }
    // This is the variable's own JSON record, taken directly from the asset, so it works whether
    // or not the variable is part of the save file.
    std::string RecordOf(std::string_view guid) { return Asset<ISaveable>(guid).Serialize(); }
    bool InFile(std::string_view guid) {
        // The colon keeps a guid from matching a longer one that begins with it: var-character
        // must not be found in var-character-list.
        return Save().CollectData().find(std::string(guid) + ":") != std::string::npos;
    }
};

// Tells refusals apart: InvalidCast for a value of the wrong type, MissingValue for none given to
// a type that cannot be empty.
enum class Outcome { Accepted, MissingValue, InvalidCast };

struct WriteCase {
    const char* Guid;
    // A function and not a plain value, because some rows need objects such as Rope or Ana that
    // belong to the running fixture.
    std::function<NodeValue(EventGraphTest&)> Value;
    Outcome Expected;
    // For a refused write this is the record of the initial value, which shows that nothing was
    // changed.
    const char* RecordAfter;
};

// Gives a constant the same shape as the rows that need the fixture. The value is captured by
// copy, so it outlives the argument.
std::function<NodeValue(EventGraphTest&)> Plain(NodeValue value) {
    return [value](EventGraphTest&) { return value; };
}

// No numeric conversion happens on a write: int 5 is refused by a float variable and 1 by a bool.
// An enum does pass as an int, so TestEnum::Two is stored as 2. None empties a string or character
// variable but is refused by int and bool.
TEST_F(VariablesTest, WritesTakeOnlyTheVariablesOwnTypeAndLeaveTheValueOtherwise) {
    const std::vector<WriteCase> cases{
        {"var-int", Plain(5), Outcome::Accepted, R"({"Value":5})"},
        {"var-int", Plain(TestEnum::Two), Outcome::Accepted, R"({"Value":2})"},
        {"var-int", Plain(5.0f), Outcome::InvalidCast, R"({"Value":7})"},
        {"var-int", Plain(nullptr), Outcome::MissingValue, R"({"Value":7})"},
        {"var-float", Plain(5), Outcome::InvalidCast, R"({"Value":0.5})"},
        {"var-bool", Plain(1), Outcome::InvalidCast, R"({"Value":true})"},
        {"var-bool", Plain(nullptr), Outcome::MissingValue, R"({"Value":true})"},
        {"var-localized", Plain("DAY_TITLE"), Outcome::InvalidCast,
         R"({"Term":{"mTerm":"DAY_TITLE","mRTL_IgnoreArabicFix":false,"mRTL_MaxLineLength":0,"mRTL_ConvertNumbers":false,"m_DontLocalizeParameters":false}})"},
        {"var-string", Plain(nullptr), Outcome::Accepted, R"({"Value":""})"},
        {"var-string", Plain(3), Outcome::InvalidCast, R"({"Value":"dawn"})"},
        {"var-character", Plain(nullptr), Outcome::Accepted, R"({"Value":""})"},
        {"var-character", [](EventGraphTest& test) { return NodeValue(&test.Rope()); }, Outcome::InvalidCast,
         R"({"Value":"char_ben"})"},
        {"var-item", [](EventGraphTest& test) { return NodeValue(&test.Rope()); }, Outcome::Accepted,
         R"({"Value":"item_rope"})"},
        {"var-character-list",
         [](EventGraphTest& test) {
             // A character list accepts a list, even of one. The row below hands over the bare
             // character, which is refused and not wrapped into a list.
             return NodeValue(std::make_shared<ObjectList>(std::vector<NodeValue>{NodeValue(&test.Ana())}));
         },
         Outcome::Accepted, R"({"Value":["char_ana"]})"},
        {"var-character-list", [](EventGraphTest& test) { return NodeValue(&test.Ana()); },
         Outcome::InvalidCast, R"({"Value":[]})"},
    };
    for (const auto& write : cases) {
        SCOPED_TRACE(write.Guid);
        Outcome outcome = Outcome::Accepted;
        try {
            VariableOf(write.Guid).SetValue(write.Value(*this));
        } catch (const InvalidCastException&) {
            outcome = Outcome::InvalidCast;
        } catch (const platform::EngineException&) {
            // Any engine exception other than a bad cast is counted as a missing value, so an
            // unrelated engine error would show up under this outcome too.
            outcome = Outcome::MissingValue;
        }
        EXPECT_EQ(outcome, write.Expected);
        EXPECT_EQ(RecordOf(write.Guid), write.RecordAfter);
        // Rows share variables, so each must start from the initial value. Without the reset, the
        // row writing 5.0f to var-int would find the 2 from the row before it and not the expected
        // 7.
        Save().ResetGame();
    }
}

// The variable reports std::string as its type, yet the value it hands out is a LocalizedString,
// so reading it as a string throws. Code that picks the read type from GetVariableType would fail
// here.
TEST_F(VariablesTest, LocalizedStringVariableHandsOutTheTermRecordNotItsText) {
    auto& localized = VariableOf("var-localized");
    EXPECT_EQ(localized.TypeConnection(), "LocalizedString");
    EXPECT_EQ(localized.GetVariableType(), typeid(std::string));
    EXPECT_EQ(localized.GetValue().As<LocalizedString>().Term, "DAY_TITLE");
    EXPECT_THROW(localized.GetValue().As<std::string>(), MismatchedOutputTypeException);
}

TEST_F(VariablesTest, TextVariablesGiveTheirInitialValueAsTextWhateverTheCurrentOne) {
    auto& text = Asset<GlobalStringVariable>("var-string");
    auto& localized = Asset<GlobalLocalizedStringVariable>("var-localized");
    text.SetValue(NodeValue(std::string("dusk")));
    localized.SetValue(NodeValue(LocalizedString{"NIGHT_TITLE"}));

    // The current values are now dusk and NIGHT_TITLE, and the getters still answer with the
    // initial ones. For the localized variable that text is its term.
    EXPECT_EQ(text.GetInitialValue(), "dawn");
    EXPECT_EQ(localized.GetInitialValue(), "DAY_TITLE");
    Save().ResetGame();
}

// The stored value is true and the initial one false. ResetGame passes this variable by because it
// is not in the save data, and only OnDisable brings it back to false.
TEST_F(VariablesTest, StaticVariableStartsFromItsStoredValueAndOnlyUnloadingResetsIt) {
    auto& flag = Asset<GlobalBoolVariable>("var-static");
    EXPECT_TRUE(flag.Value);
    EXPECT_FALSE(InFile("var-static"));
    Save().ResetGame();
    EXPECT_TRUE(flag.Value);
    flag.OnDisable();
    EXPECT_FALSE(flag.Value);
}

TEST_F(VariablesTest, VariableWithoutASaveEventSaysSoOnceAtLoadAndIsNeverSaved) {
    // The texts are compared whole, including the double space after int, so a change in wording
    // or spacing fails the count.
    const std::vector<std::string> expected{
        "Global bool variable UnsavedBool has not set Save Event",
        "Global int  variable UnsavedInt has not set Save Event",
        "Global float variable UnsavedFloat has not set Save Event",
        "Global string variable UnsavedString has not set Save Event",
        "Global LocalizedString variable UnsavedLocalized has not set Save Event",
        "Global character variable UnsavedCharacter has not set Save Event",
        "Global item variable UnsavedItem has not set Save Event",
        "Global List variable UnsavedList has not set Save Event",
        "Global List variable UnsavedCharacterList has not set Save Event",
        "Local bool variable UnsavedLocalBool has not set Save Event",
        "Local int  variable UnsavedLocalInt has not set Save Event",
        "Local float variable UnsavedLocalFloat has not set Save Event",
        "Local character variable UnsavedLocalCharacter has not set Save Event",
        "Local item variable UnsavedLocalItem has not set Save Event",
    };
    const auto infos = _log.Texts(LogLevel::Info);
    for (const auto& message : expected) {
        // Exactly one: 0 means the notice is missing, and 2 means it was logged again.
        EXPECT_EQ(std::count(infos.begin(), infos.end(), message), 1) << message;
    }
    EXPECT_FALSE(InFile("unsaved-var-int"));

    auto& stored = Asset<GlobalIntVariable>("var-stored");
    EXPECT_EQ(stored.Value, 5);
    Save().ResetGame();
    EXPECT_EQ(stored.Value, 5);
}

TEST_F(VariablesTest, UnloadingReturnsAVariableToItsInitialValueAndTakesItOutOfItsFile) {
    auto& flag = Asset<GlobalBoolVariable>("var-bool");
    flag.Value = false;
    // Confirms that the entry exists first, so that its absence after OnDisable proves a removal.
    ASSERT_TRUE(InFile("var-bool"));
    flag.OnDisable();
    EXPECT_TRUE(flag.Value);
    EXPECT_FALSE(InFile("var-bool"));
}

TEST_F(VariablesTest, ResettingAListVariableCopiesItsInitialListSoPlayNeverChangesIt) {
    auto& crew = Asset<GlobalCharacterListVariable>("var-character-list");
    // Keeps a second owner of the list in play, so it survives the reset and can be compared with
    // the list that replaces it.
    const auto played = crew.Value;
    played->Elements.emplace_back(&Ana());

    Save().ResetGame();
    EXPECT_NE(crew.Value, played);
    EXPECT_EQ(crew.Value->Count(), 0u);
    EXPECT_EQ(crew.InitialValue()->Count(), 0u);
    EXPECT_EQ(played->Count(), 1u);

    // Changes the list handed out by the reset. If that were the initial list itself and not a
    // copy, Ben would now be in InitialValue and the last check would count 1.
    crew.Value->Elements.emplace_back(&Ben());
    crew.OnDisable();
    EXPECT_EQ(crew.Value->Count(), 0u);
    EXPECT_EQ(crew.InitialValue()->Count(), 0u);
}

TEST_F(VariablesTest, SavedIdentifiersResolveThroughTheSaveEventsTable) {
    Save().SetLoadedData("{}");
    auto& character = Asset<ISaveable>("var-character");
    try {
        character.Deserialize(R"({"Value":"nobody"})");
        ADD_FAILURE() << "resolved an unknown identifier";
    } catch (const platform::EngineException& unknown) {
        EXPECT_STREQ(unknown.what(), "There is no nobody in dictionary");
    }
    EXPECT_THROW(character.Deserialize(R"({"Value":"item_rope"})"), InvalidCastException);
    // Both failed loads, the unknown identifier and the item of the wrong type, leave the earlier
    // character in place.
    EXPECT_EQ(character.Serialize(), R"({"Value":"char_ben"})");

    auto& crew = Asset<ISaveable>("var-character-list");
    // A list is more lenient than a single variable: unknown, wrongly typed and empty identifiers
    // are skipped without an error. Of these five entries two remain, in their original order.
    crew.Deserialize(R"({"Value":["char_ana","nobody","item_rope","","char_ben"]})");
    EXPECT_EQ(crew.Serialize(), R"({"Value":["char_ana","char_ben"]})");
    // A record without a Value gives a character list an empty list, while the untyped list
    // further down ends up with no list at all, so its users must check for null.
    crew.Deserialize("{}");
    EXPECT_EQ(crew.Serialize(), R"({"Value":[]})");

    auto& untyped = Asset<GlobalListVariable>("var-list");
    // The untyped list resolves nothing and keeps all five elements, so "a" stays a string and
    // null stays an element.
    untyped.Deserialize(R"({"Value":[1,"a",null,true,0.5]})");
    ASSERT_TRUE(untyped.Value);
    EXPECT_EQ(untyped.Value->Count(), 5u);
    EXPECT_EQ(untyped.Value->Elements[1].As<std::string>(), "a");
    EXPECT_TRUE(untyped.Value->Elements[2].IsNull());
    untyped.Deserialize("{}");
    EXPECT_FALSE(untyped.Value);
}

// A second asset of the same name is logged as an error and left out; the table is still built.
TEST_F(VariablesTest, VariableTableIsKeyedByAssetNameAndTheFirstOfTwoNamesakesWins) {
    auto& table = Asset<VariableReferenceList>("variable-table");
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Duplicate ID. Object in dictionary: Shared."));
    EXPECT_EQ(table.GetReferenceObjectByGUID("Shared"), &VariableOf("var-shared-first"));
    EXPECT_EQ(table.GetReferenceObjectByGUID("Bool"), &VariableOf("var-bool"));
    // The guid is not a key here: the same variable is found as Bool but not as var-bool.
    EXPECT_THROW(table.GetReferenceObjectByGUID("var-bool"), platform::EngineException);
    // Destroying the table empties it, so even a name that was found before now throws.
    table.Destroy();
    EXPECT_THROW(table.GetReferenceObjectByGUID("Shared"), platform::EngineException);
}

TEST_F(VariablesTest, SurvivalEventTableKnowsOneFixedAlias) {
    auto& table = Asset<SurvivalEventReferenceList>("event-table");
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Duplicate ID. Object in dictionary: Resourceful."));
    auto* resourceful = &Asset<SurvivalEvent>("CharacterStatus_Resourceful");
    // The alias leads to the asset whose guid is CharacterStatus_Resourceful.
    EXPECT_EQ(table.GetReferenceObjectByGUID("status_resourceful"), resourceful);
    EXPECT_EQ(table.GetReferenceObjectByGUID("event-plain"), &Asset<SurvivalEvent>("event-plain"));
    try {
        // The alias is a single entry and not a rule for names starting with status_, so this one
        // is unknown.
        table.GetReferenceObjectByGUID("status_clever");
        ADD_FAILURE() << "resolved an unknown identifier";
    } catch (const platform::EngineException& unknown) {
        EXPECT_STREQ(unknown.what(), "There is no status_clever in dictionary");
    }
}

// Writes the flag when its scene starts; reads it into the test when its own does.
class FlagWriter : public TZBehaviour {
public:
    // Must be set before the component starts, because CustomStart uses it without a null check.
    // The scene registration does so right after adding the component.
    GlobalBoolVariable* Flag = nullptr;

protected:
    void CustomStart() override { Flag->Value = true; }
};

class FlagReader : public TZBehaviour {
public:
    GlobalBoolVariable* Flag = nullptr;
    // Points to a variable owned by the test, which has to outlive the scene that writes to it.
    bool* Seen = nullptr;

protected:
    void CustomStart() override { *Seen = Flag->Value; }
};

TEST_F(VariablesTest, ScenesShareAFlagThroughAVariable) {
    auto* flag = &Asset<GlobalBoolVariable>("unsaved-var-bool");
    // Declared before the engine and so destroyed after it, which keeps the reader's pointer valid
    // as long as the engine exists.
    bool seen = false;
    platform::Engine engine;
    engine.Scenes().RegisterScene("Menu", [flag](platform::Scene& scene) {
        scene.CreateObject("Menu").AddComponent<FlagWriter>().Flag = flag;
    });
    engine.Scenes().RegisterScene("Survival", [flag, &seen](platform::Scene& scene) {
        auto& reader = scene.CreateObject("Survival").AddComponent<FlagReader>();
        reader.Flag = flag;
        reader.Seen = &seen;
    });
    // Steps a few fixed frames after each LoadScene, so that the scene is in place and its
    // components have started before anything is checked.
    const auto frames = [&engine] {
        for (int frame = 0; frame < 3; ++frame)
            engine.Step(platform::Time::FIXED_STEP_SECONDS);
    };
    engine.Scenes().LoadScene("Menu");
    frames();
    ASSERT_TRUE(flag->Value);
    engine.Scenes().LoadScene("Survival");
    frames();
    // The writer's scene is gone by now, so the flag can only have reached the reader through the
    // variable asset.
    EXPECT_EQ(engine.Scenes().FindScene("Menu"), nullptr);
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace quelvar::testing
