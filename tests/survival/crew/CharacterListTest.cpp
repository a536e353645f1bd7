/*
 * Exercises the crew list against shared test content: text parameters, saving, change
 * notifications, captain checks, lookups and the team value. Most tests first build a crew of
 * three and then add statuses, because being dead or away changes who is counted. The character
 * set is a separate, wider collection that also holds characters outside the crew. Log messages
 * are checked along with results, since several failures are reported only by a null or empty
 * result and a log line.
 */
#include "survival/crew/SurvivalContent.h"

#include "platform/lifetime/Trackable.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterSet.h"
#include "survival/crew/CharacterStatus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts notifications. Callback() builds a new delegate on each call, and the tests rely on two
// such delegates for the same watcher comparing equal, both when registering twice and when
// unregistering.
struct ListWatcher : platform::Trackable {
    int Calls = 0;
    void OnChanged() { ++Calls; }
    CharacterList::OnCharacterListChanged Callback() {
        return CharacterList::OnCharacterListChanged::Bind<&ListWatcher::OnChanged>(*this);
    }
};

class CharacterListTest : public SurvivalContentTest {
protected:
    CharacterList& List() const { return Get<CharacterList>("crew_list"); }
    Character& Cy() const { return Get<Character>("char_cy"); }
    CharacterStatus* Status(std::string_view id) const { return &Get<CharacterStatus>(id); }

    // Ada captains Bo and Cy.
    void CrewOfThree() const {
        Ada().RuntimeData().SetIsCaptain(true);
        List().AddCharToList(&Ada());
        List().AddCharToList(&Bo());
        List().AddCharToList(&Cy());
        // Fixes the starting count at 3. It has to follow the three additions, and later deaths do
        // not lower it.
        List().SetStartingData();
    }
};

TEST_F(CharacterListTest, CountParametersPickTheirOptionByCountFromOne) {
    CrewOfThree();
    Cy().RuntimeData().AddStatus(Status("status_onexpedition"));
    const auto& list = List();
    // Options are numbered from one, so 3 live members pick the third. Cy is alive but away, which
    // leaves 2 aboard and picks the second.
    EXPECT_EQ(list.GetParameterValue("CREW_COUNT_LIVE_ALL|one/two/three/four"), "three");
    EXPECT_EQ(list.GetParameterValue("CREW_COUNT_LIVE_ABOARD|one/two/three/four"), "two");
    EXPECT_EQ(list.GetParameterValue("CAPTAIN_IS_ALONE|alone/together"), "together");
    EXPECT_EQ(list.GetParameterValue("CREW_IS_ALL_FEMALE|women/mixed"), "mixed");

    Bo().RuntimeData().AddStatus(Status("status_dead"));
    // Cy is still alive, but on the expedition. With Bo dead, Ada is the only one aboard, and that
    // is enough to count as alone.
    EXPECT_EQ(list.GetParameterValue("CAPTAIN_IS_ALONE|alone/together"), "alone");
    EXPECT_EQ(list.GetParameterValue("CREW_COUNT_STARTING|one/two/three/four"), "three")
        << "the dead still count";
    EXPECT_EQ(list.GetParameterValue("CREW_IS_ALL_FEMALE|women/mixed"), "women")
        << "a dead man does not count";

    // A count beyond the last option gives no value instead of the nearest option. Two errors are
    // logged, one with the numbers and one with the full parameter text.
    EXPECT_EQ(list.GetParameterValue("CREW_COUNT_STARTING|one/two"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Result is 3 but there are only 2 options"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "It was in CREW_COUNT_STARTING|one/two"));
    // A name the list does not handle gives no value, whether or not options follow it.
    EXPECT_EQ(list.GetParameterValue("CREW_SIZE|a/b"), std::nullopt);
    EXPECT_EQ(list.GetParameterValue("CHARACTER_NAME"), std::nullopt);

    Ada().RuntimeData().AddStatus(Status("status_dead"));
    Cy().RuntimeData().AddStatus(Status("status_dead"));
    // With nobody alive the answer is the second option, although a plain test of each live member
    // would hold for an empty group.
    EXPECT_EQ(list.GetParameterValue("CREW_IS_ALL_FEMALE|women/mixed"), "mixed") << "no live member";
}

TEST_F(CharacterListTest, CaptainParametersNameTheCaptain) {
    CrewOfThree();
    EXPECT_EQ(List().GetParameterValue("CAPTAIN_NAME"), "Ada");
    EXPECT_EQ(List().GetParameterValue("CAPTAIN_SURNAME"), "Vance");
    EXPECT_EQ(List().GetParameterValue("CAPTAIN_FULL_NAME"), "Ada Vance");
    EXPECT_EQ(List().GetParameterValue("CAPTAIN_SEX|she/he"), "she");

    // After this call the localization can fill a line from the list, here with the captain's name
    // and the crew count.
    List().RegisterInLocalization();
    EXPECT_EQ(platform::Localization::Instance().GetTranslation("CREW_LINE"), "Ada leads three");

    Ada().RuntimeData().SetIsCaptain(false);
    // Without a captain a name has no value, whereas a choice between two options still returns
    // one.
    EXPECT_EQ(List().GetParameterValue("CAPTAIN_NAME"), std::nullopt);
    EXPECT_EQ(List().GetParameterValue("CAPTAIN_SEX|she/he"), "he") << "without a captain, the second option";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Character list is empty!"));
}

TEST_F(CharacterListTest, ASavedListComesBackInOrderAndNotifiesOnce) {
    ListWatcher watcher;
    List().RegisterCharacterListChangedListener(watcher.Callback());
    // The second registration of an equal delegate must not add a second call. The single call
    // after loading proves this, and also that three loaded members cause one notification, not
    // three.
    List().RegisterCharacterListChangedListener(watcher.Callback());
    // The order differs from that of the character set, and the starting count of 2 differs from
    // the three members, so neither can have been recomputed on loading.
    Save().SetLoadedData(
        R"({crew_list:{"CharactersList":["char_cy","char_ada","char_bo"],"StartCrewMember":2}})");
    Save().SendData();
    EXPECT_THAT(List().CharactersInGame(), ElementsAre(&Cy(), &Ada(), &Bo()));
    EXPECT_EQ(List().StartingCrew(), 2);
    EXPECT_EQ(watcher.Calls, 1);
    EXPECT_EQ(List().Serialize(),
              R"({"CharactersList":["char_cy","char_ada","char_bo"],"StartCrewMember":2})");

    List().RemoveCharFromList(&Ada());
    EXPECT_EQ(watcher.Calls, 2);
    // The delegate passed here is a new one, equal to the one registered. The reset that follows
    // empties the list without reaching the watcher.
    List().UnregisterCharacterListChangedListener(watcher.Callback());
    List().ResetCharFromList();
    EXPECT_EQ(watcher.Calls, 2);
    EXPECT_THAT(List().CharactersInGame(), IsEmpty());
}

TEST_F(CharacterListTest, TheRoutineFormNotifiesAtOnceAndEndsInTheNextFrame) {
    SurvivalScene world;
    ListWatcher watcher;
    List().RegisterCharacterListChangedListener(watcher.Callback());
    const auto routine = world.stats->StartRoutine(List().NotifyListenersCharacterListChangedRoutine());
    // The listeners are called while the routine is being started, before any frame has run. The
    // step afterwards only ends the routine and must not notify again.
    EXPECT_EQ(watcher.Calls, 1);
    EXPECT_TRUE(routine.IsRunning());
    world.Step();
    EXPECT_EQ(routine.Status(), platform::RoutineStatus::Completed);
    EXPECT_EQ(watcher.Calls, 1);
}

// The stripping is refused in turn for an empty list, for a first member who is not captain and
// for a second captain further down. Only the last call finds a valid list.
TEST_F(CharacterListTest, OnlyAValidListHasItsCaptainsNeedsStripped) {
    auto& list = List();
    list.RemoveForbiddenNeedsFromCaptain();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Character list is null or empty!"));

    list.AddCharToList(&Ada());
    list.RemoveForbiddenNeedsFromCaptain();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "First character on list is not marked as captain!"));

    Ada().RuntimeData().SetIsCaptain(true);
    // Gives Ada her full three needs after she became captain, so that the drop from 3 to 2 at the
    // end can come only from the stripping.
    Ada().ResetNeeds();
    Bo().RuntimeData().SetIsCaptain(true);
    list.AddCharToList(&Bo());
    list.RemoveForbiddenNeedsFromCaptain();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Character not first on the list marked as captain!"));
    EXPECT_EQ(Ada().RuntimeData().CurrentNeeds().size(), 3u);

    Bo().RuntimeData().SetIsCaptain(false);
    list.RemoveForbiddenNeedsFromCaptain();
    EXPECT_EQ(Ada().RuntimeData().CurrentNeeds().size(), 2u);
}

TEST_F(CharacterListTest, LookupsFindMembersAndTheSetKnowsEveryCharacter) {
    CrewOfThree();
    Bo().RuntimeData().AddStatus(Status("status_missing"));
    const auto& list = List();
    EXPECT_EQ(list.GetCaptain(), &Ada());
    EXPECT_EQ(list.GetCharacter("char_cy"), &Cy());
    EXPECT_EQ(list.GetCharacter("char_dee"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No character found for id char_dee"));
    EXPECT_THAT(list.GetCharactersWithStatus("status_missing"), ElementsAre(&Bo()));
    EXPECT_THAT(list.GetCharactersWithoutStatus(Status("status_missing")), ElementsAre(&Ada(), &Cy()));
    // Four characters exist although the crew has three: Dee belongs to the set but not to the
    // list, which is why the lookup by her id failed above.
    EXPECT_EQ(list.AllCharacters().size(), 4u);

    const auto& set = *list.GetCharacterSet();
    // The set is indexed from zero, with Dee at 3. Indexes outside the range and an empty id give
    // null, and a character that is not in the set has the index -1.
    EXPECT_EQ(set.GetCharacter(5), nullptr);
    EXPECT_EQ(set.GetCharacter(-1), nullptr);
    EXPECT_EQ(set.GetCharacter(3), &Get<Character>("char_dee"));
    EXPECT_EQ(set.GetCharacter(""), nullptr);
    EXPECT_EQ(set.GetCharacterId(&Bo()), 1);
    Character stranger;
    EXPECT_EQ(set.GetCharacterId(&stranger), -1);
    EXPECT_EQ(set.GetCaptain(), &Ada());
}

TEST_F(CharacterListTest, TheTeamValueCountsEveryMemberAndTheValuesOfThoseOnBoard) {
    CrewOfThree();
    Cy().RuntimeData().AddStatus(Status("status_dead"));
    // Each of the three members adds 0.125 for being listed, dead or not, which makes 0.375. Ada's
    // strength adds 0.0625 and Bo's 0.125, giving 0.5625, while Cy's value is left out because he
    // is dead.
    EXPECT_FLOAT_EQ(CharacterAttribute::CalculateTeamAttributeValue(List(), "attribute_strength"), 0.5625f);

    Bo().RuntimeData().AddStatus(Status("status_onexpedition"));
    // With Bo away his 0.125 drops out, leaving 0.375 + 0.0625 = 0.4375. An unknown attribute
    // leaves just the 0.375 for membership.
    EXPECT_FLOAT_EQ(CharacterAttribute::CalculateTeamAttributeValue(List(), "attribute_strength"), 0.4375f);
    EXPECT_FLOAT_EQ(CharacterAttribute::CalculateTeamAttributeValue(List(), "attribute_unknown"), 0.375f);
}

} // namespace
