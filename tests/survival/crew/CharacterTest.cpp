/*
 * Checks crew members built from authored fixture assets: the state they hold during a run, the
 * authored data it starts from, and the save text that carries it. The content is loaded fresh for
 * each test, so one test's changes cannot reach another, but the starting values asserted here
 * belong to the fixture assets and move with them. A typical test changes a member through
 * RuntimeData and then reads it back through its queries or Serialize. Loading goes through the
 * save event instead of the character, with records keyed by character id.
 */
#include "survival/crew/SurvivalContent.h"

#include "core/sound/SoundSlot.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CharacterStatusList.h"
#include "survival/items/IItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Band = CharacterNeedParameters::ECharacterNeedStatus;

namespace {

// Shortens status lookups and compares statuses by id, so that a failed assertion prints readable
// ids in place of pointers.
class CharacterTest : public SurvivalContentTest {
protected:
    // The database keeps ownership of the returned status. An id the fixtures lack throws in Get,
    // so a misspelt id cannot slip through as a null status.
    CharacterStatus* Status(std::string_view id) const { return &Get<CharacterStatus>(id); }

    // Keeps the order of the list, so ElementsAre on the result checks order as well as content.
    // The entries are dereferenced and must not be null.
    static std::vector<std::string> Ids(const std::vector<CharacterStatus*>& statuses) {
        std::vector<std::string> ids;
        for (const auto* status : statuses)
            ids.push_back(status->Id());
        return ids;
    }

    // Hands a file's text to the run's save event as a load does.
    void LoadSave(const std::string& text) {
        // The text has to be set before SendData. Callers look at the characters right after this
        // returns, so the whole load must be finished by then.
        Save().SetLoadedData(text);
        Save().SendData();
        Save().FinishLoad();
    }
};

TEST_F(CharacterTest, FixtureContentLoadsCleanly) {
    // The other tests build on this content; a broken asset shows up here by its own message and
    // not only as odd values elsewhere.
    EXPECT_THAT(database.Errors(), IsEmpty());
    EXPECT_THAT(database.Warnings(), IsEmpty());
}

TEST_F(CharacterTest, AResetMemberHoldsItsStartingStatusesWithNothingGainedOrLost) {
    auto& bo = Bo().RuntimeData();
    // Gained and lost are the differences between the current and the previous statuses. A reset
    // makes both lists equal, which is why a status that is held still counts as not gained.
    EXPECT_THAT(Ids(bo.CurrentStatuses()), ElementsAre("status_rested"));
    EXPECT_THAT(bo.GetStatusesGained(), IsEmpty());
    EXPECT_THAT(bo.GetStatusesLost(), IsEmpty());
    EXPECT_EQ(bo.CharacterId(), "char_bo");

    // A status with no flag changed forbids nothing.
    EXPECT_TRUE(bo.IsAlive());
    EXPECT_TRUE(bo.IsDrawnOnShip());
    // Joined with OR, so one true answer among the seven fails the check, though the failure does
    // not tell which.
    EXPECT_FALSE(bo.HasStatusPreventingGoingOnExpeditions() ||
                 bo.HasStatusPreventingSelectionInEventChoices() || bo.HasStatusPreventingRationing() ||
                 bo.HasStatusPreventingReturnFromExpedition() || bo.HasEndGameStatus() ||
                 bo.HasStatusIgnoringAllNeedChanges() || bo.IgnoresDailyNeedChanges());

    // Previous stays at status_rested while current becomes status_onexpedition, which gives one
    // gained and one lost. The repeated add and the null add must leave no trace in either list.
    bo.RemoveStatus(Status("status_rested"));
    bo.AddStatus(Status("status_onexpedition"));
    bo.AddStatus(Status("status_onexpedition"));
    bo.AddStatus(nullptr);
    EXPECT_THAT(Ids(bo.GetStatusesGained()), ElementsAre("status_onexpedition"));
    EXPECT_THAT(Ids(bo.GetStatusesLost()), ElementsAre("status_rested"));
    EXPECT_TRUE(bo.IsOnExpedition());
    EXPECT_FALSE(bo.IsDrawnOnShip());
    EXPECT_TRUE(bo.HasStatusPreventingRationing());

    // Marking makes the current statuses the new baseline: the expedition status is still held but
    // no longer counts as gained.
    Bo().MarkCurrentStatusesAsPrevious();
    EXPECT_THAT(bo.GetStatusesGained(), IsEmpty());
    Bo().Reset();
    EXPECT_THAT(Ids(bo.CurrentStatuses()), ElementsAre("status_rested"));
}

TEST_F(CharacterTest, StatusQueriesJoinWhatEveryHeldStatusNames) {
    auto& ada = Ada().RuntimeData();
    ada.AddStatus(Status("status_allergic"));
    ada.AddStatus(Status("status_fasting"));
    // ElementsAre fixes the order too, and fails if an item named by the held statuses were listed
    // twice.
    EXPECT_THAT(ada.GetDisallowedRemedies(), ElementsAre(&Get<IItem>("asset_medkit")));
    EXPECT_THAT(ada.GetStatusesRequiredByRemedy(),
                ElementsAre(&Get<IItem>("asset_soup"), &Get<IItem>("asset_medkit")));
    EXPECT_THAT(ada.GetNeedsIgnoringAllChanges(), ElementsAre(&Get<CharacterNeed>("need_food")));
    // Ignoring all changes and ignoring daily changes are kept as separate lists; need_food being
    // in the first does not put it in the second.
    EXPECT_THAT(ada.GetNeedsIgnoringDailyChanges(), IsEmpty());

    ada.AddStatus(Status("status_dead"));
    // One such status is enough, even with two harmless ones held beside it.
    EXPECT_FALSE(ada.IsAlive());
    EXPECT_TRUE(ada.HasEndGameStatus());
}

TEST_F(CharacterTest, BecomingCaptainDropsTheNeedsACaptainCannotHave) {
    auto& ada = Ada().RuntimeData();
    ASSERT_EQ(ada.CurrentNeeds().size(), 3u);
    ada.SetIsCaptain(true);
    ASSERT_EQ(ada.CurrentNeeds().size(), 2u);
    EXPECT_EQ(ada.GetNeedById("need_loyalty"), nullptr);
    // The saved needs carry a band and a value but no id, so a record is matched to the member by
    // position. Dropping a need therefore also changes the shape of the saved record.
    EXPECT_THAT(Ada().Serialize(),
                HasSubstr(R"("Needs":[{"NeedStatus":2,"Value":0.5},{"NeedStatus":2,"Value":0.5}])"));

    ada.SetIsCaptain(false);
    EXPECT_EQ(ada.CurrentNeeds().size(), 2u) << "clearing the flag restores nothing";
    // Has to follow the clearing of the flag, since a captain does not have the third need.
    // Resetting rebuilds the needs, where changing the flag only removes.
    Ada().ResetNeeds();
    EXPECT_EQ(ada.CurrentNeeds().size(), 3u);
}

TEST_F(CharacterTest, TheSaveRecordHasItsKeysInOrder) {
    // Compares the whole text, so key order, the absence of spaces and the way numbers are written
    // (1, not 1.0) are all fixed. The adjacent raw strings join into one line.
    EXPECT_EQ(Bo().Serialize(),
              R"({"ID":"char_bo","IsCaptain":false,"CurrentStatusesID":["status_rested"],)"
              R"("PreviousStatusesID":["status_rested"],"Needs":[{"NeedStatus":2,"Value":0.5},)"
              R"({"NeedStatus":2,"Value":0.5}],"IsLocked":false,"ShowsEndOfGameSlide":true,"History":[],)"
              R"("Attributes":[{"ID":"attribute_strength","Value":1}]})");
}

TEST_F(CharacterTest, ARunSavedAndLoadedBringsTheMemberBack) {
    auto& ada = Ada().RuntimeData();
    // Takes need_food from 0.5 to 0.15, into the LOW band. The band change itself brings
    // status_hungry, which this test never adds by hand but expects below.
    ada.ChangeNeedValue("need_food", -0.35f);
    ada.AddStatus(Status("status_rested"));
    // Previous becomes hungry and rested, then current loses rested. The two lists now differ, so
    // a load that mixed them up would be noticed.
    Ada().MarkCurrentStatusesAsPrevious();
    ada.RemoveStatus(Status("status_rested"));
    ada.SetAttributeValue("attribute_strength", 0.9f);
    ada.AddTextUpdate({"HISTORY_RESCUED"});
    Ada().Lock();
    // Only this member's record, kept for the comparison at the end; the text collected next is
    // the whole save that gets loaded.
    const auto saved = Ada().Serialize();
    const auto text = Save().CollectData();

    // Wipes the run first. The assertion that the need is back at 0.5 proves that the values found
    // later come from the load and are not leftovers.
    Save().ResetGame();
    ASSERT_FLOAT_EQ(ada.GetNeedById("need_food")->Value(), 0.5f);
    LoadSave(text);

    EXPECT_FLOAT_EQ(ada.GetNeedById("need_food")->Value(), 0.15f);
    EXPECT_EQ(ada.GetNeedById("need_food")->GetNeedStatus(), Band::LOW);
    // Held once: restoring a need that sits in the LOW band must not add its status a second time.
    EXPECT_THAT(Ids(ada.CurrentStatuses()), ElementsAre("status_hungry"));
    EXPECT_THAT(Ids(ada.PreviousStatuses()), ElementsAre("status_hungry", "status_rested"));
    EXPECT_FLOAT_EQ(ada.GetAttributeById("attribute_strength")->Value(), 0.9f);
    ASSERT_EQ(ada.History().size(), 1u);
    EXPECT_EQ(ada.History()[0].Term, "HISTORY_RESCUED");
    EXPECT_FALSE(Ada().CanLock());
    EXPECT_EQ(Ada().Serialize(), saved);
}

TEST_F(CharacterTest, ALoadedRecordKeepsItsSavedBandAndMayLackAttributes) {
    // A handwritten record that differs from what Serialize writes: band 0 does not fit the value
    // 0.6, only one need is given, the first status id is empty, and there is no Attributes key.
    LoadSave(R"({char_ada:{"ID":"char_ada","IsCaptain":false,"CurrentStatusesID":["","status_starving"],)"
             R"("PreviousStatusesID":[],"Needs":[{"NeedStatus":0,"Value":0.6}],"IsLocked":false,)"
             R"("ShowsEndOfGameSlide":false,"History":[{"mTerm":"OLD_LINE"}]}})");
    auto& ada = Ada().RuntimeData();
    // The single saved need lands on need_health, the member's first. The band is taken as saved
    // and not worked out again from 0.6.
    EXPECT_EQ(ada.GetNeedById("need_health")->GetNeedStatus(), Band::MIN) << "the saved band wins";
    EXPECT_FLOAT_EQ(ada.GetNeedById("need_health")->Value(), 0.6f);
    // Without saved attributes the member keeps its value of 0.5.
    EXPECT_FLOAT_EQ(ada.GetAttributeById("attribute_strength")->Value(), 0.5f);
    // The empty id is skipped with a warning that gives its position, and the ids after it are
    // still read.
    EXPECT_THAT(Ids(ada.CurrentStatuses()), ElementsAre("status_starving"));
    EXPECT_FALSE(ada.ShowsEndOfGameSlide());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Current status id is null or empty - index 0 character char_ada "
                             "in character deserialization"));
}

TEST_F(CharacterTest, ARecordWithMoreNeedsThanTheMemberFailsAfterItsFlagsAndStatuses) {
    // char_cy has one need and the record has two. Flags and statuses are applied before the needs
    // are counted, and the history is read after them, so the failure leaves the record partly
    // applied.
    LoadSave(R"({char_cy:{"ID":"char_cy","IsCaptain":false,"CurrentStatusesID":["status_hungry"],)"
             R"("PreviousStatusesID":[],"Needs":[{"NeedStatus":1,"Value":0.2},{"NeedStatus":2,"Value":0.5}],)"
             R"("IsLocked":true,"ShowsEndOfGameSlide":true,"History":[{"mTerm":"NEVER_READ"}]}})");
    const auto& cy = Get<Character>("char_cy").RuntimeData();
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Error during character deserialization. The Need count in the serialized wrapper "
                         "exceeds the need count in the character.\nNeeds count in wrapper: 2\n"
                         "Current character needs:\nneed_health\n"));
    EXPECT_THAT(Ids(cy.CurrentStatuses()), ElementsAre("status_hungry"));
    EXPECT_TRUE(cy.Locked());
    // Still 0.5 and not the saved 0.2: the counts are compared before a value is written, so even
    // the need that would fit stays untouched.
    EXPECT_FLOAT_EQ(cy.GetNeedById("need_health")->Value(), 0.5f);
    EXPECT_THAT(cy.History(), IsEmpty());

    // This record leaves out several keys, Needs among them, and that is no error. The unknown
    // status is skipped with a warning, and status_hungry, already held from the first load, does
    // not double.
    LoadSave(
        R"({char_cy:{"ID":"char_cy","CurrentStatusesID":["status_gone","status_hungry"],"IsLocked":false}})");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Saved status id status_gone of character char_cy names no status"));
    EXPECT_THAT(Ids(cy.CurrentStatuses()), ElementsAre("status_hungry"));
    EXPECT_FALSE(cy.Locked()) << "the rest of the record is read";
}

TEST_F(CharacterTest, CharactersAnswerTheirOwnParametersInTexts) {
    EXPECT_EQ(Ada().GetParameterValue("CHARACTER_NAME"), "Ada");
    EXPECT_EQ(Ada().GetParameterValue("CHARACTER_SURNAME"), "Vance");
    EXPECT_EQ(Ada().GetParameterValue("CHARACTER_FULL_NAME"), "Ada Vance");
    // The part after the bar lists options divided by a slash; Ada takes the first and Bo the
    // second. With only one option, Bo's place is empty and he gives no value.
    EXPECT_EQ(Ada().GetParameterValue("CHARACTER_SEX|she/he"), "she");
    EXPECT_EQ(Bo().GetParameterValue("CHARACTER_SEX|she/he"), "he");
    EXPECT_EQ(Bo().GetParameterValue("CHARACTER_SEX|she"), std::nullopt) << "a missing option gives nothing";
    EXPECT_EQ(Ada().GetParameterValue("CHARACTER_AGE"), std::nullopt);
    EXPECT_EQ(Ada().GetParameterValue("CREW_COUNT_STARTING"), std::nullopt);

    auto& localization = platform::Localization::Instance();
    // Localization is a single instance shared by the whole process. Bo is unregistered before Ada
    // registers so that his answers cannot mix with hers, and Ada is unregistered so that nothing
    // points at her once the fixture is gone.
    Bo().RegisterInLocalization();
    EXPECT_EQ(localization.GetTranslation("GREETING"), "Bo says he is ready");
    Bo().UnregisterFromLocalization();
    Ada().RegisterInLocalization();
    EXPECT_EQ(localization.GetTranslation("GREETING"), "Ada says she is ready");
    Ada().UnregisterFromLocalization();
}

TEST_F(CharacterTest, IdentityNeedsANonEmptyId) {
    Character nameless;
    // An empty id matches nothing, so an object without identity is not equal even to itself.
    EXPECT_FALSE(nameless.Equals(""));
    EXPECT_FALSE(nameless.Equals(&nameless));
    EXPECT_TRUE(Ada().Equals("char_ada"));
    EXPECT_FALSE(Ada().Equals(nullptr));
    EXPECT_FALSE(Ada().Equals(&Bo()));
}

TEST_F(CharacterTest, StaticDataAnswersBehavioursAttitudesAndAuthoredAttributes) {
    const auto& data = Ada().StaticData();
    EXPECT_EQ(data.GetBehaviourForStatus(*Status("status_hungry"))->Status(), Status("status_hungry"));
    // The lookup by id returns null for an unknown status and logs a warning, so callers have to
    // check the result.
    EXPECT_EQ(data.GetBehaviourForStatus("status_missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No behaviour found for status with id status_missing!"));

    // A profile in both lists counts as liked.
    EXPECT_EQ(data.GetAttitudeTowardsPersonalityProfile(Get<PersonalityProfile>("profile_joker")),
              AttitudeTowardsPersonalityProfile::POSITIVE);
    EXPECT_EQ(data.GetAttitudeTowardsPersonalityProfile(Get<PersonalityProfile>("profile_grump")),
              AttitudeTowardsPersonalityProfile::NEGATIVE);
    // Bo has this profile in neither list, which gives neutral.
    EXPECT_EQ(
        Bo().StaticData().GetAttitudeTowardsPersonalityProfile(Get<PersonalityProfile>("profile_grump")),
        AttitudeTowardsPersonalityProfile::NEUTRAL);
    EXPECT_EQ(data.RomanticInterest(), ERomanticInterests::MALE);
    EXPECT_EQ(data.VoiceOver()->SoundEventName(), "event:/Voices/Ada");
    EXPECT_EQ(data.Icons().PortraitIcon(), std::nullopt) << "no atlas is loaded";

    // The runtime attribute is a copy of the authored one. It goes to 0.1 while the authored value
    // stays at 0.5, and resetting the attribute brings 0.5 back.
    Ada().RuntimeData().SetAttributeValue("attribute_strength", 0.1f);
    EXPECT_FLOAT_EQ(data.GetAttributeById("attribute_strength")->Value(), 0.5f)
        << "authored values never change";
    Ada().ResetAttribute(Get<CharacterAttribute>("attribute_strength"));
    EXPECT_FLOAT_EQ(Ada().RuntimeData().GetAttributeById("attribute_strength")->Value(), 0.5f);
}

TEST_F(CharacterTest, PropertiesAreOneWhenTheirIdsMatchAndAttributeLevelsHoldTheirEnds) {
    CharacterStatus twin;
    // A separate object with the same id but another name, which shows that equality rests on the
    // id and not on the name or the address.
    twin.SetIdentity("CharacterStatus", "status_hungry", "AnotherHungry");
    EXPECT_TRUE(twin.Equals(Status("status_hungry")));
    EXPECT_FALSE(twin.Equals(nullptr));
    auto& ada = Ada().RuntimeData();
    ada.AddStatus(Status("status_hungry"));
    // If adding went by address there would be two entries, and if removing did, the first would
    // stay. An empty list after one removal shows that both go by id.
    ada.AddStatus(&twin);
    ada.RemoveStatus(&twin);
    EXPECT_THAT(ada.CurrentStatuses(), IsEmpty());

    const auto& list = Get<CharacterStatusList>("status_list");
    // The lookup covers only the statuses in this list; status_hungry exists in the database and
    // still gives null. ToString puts a space after each id, the last included.
    EXPECT_EQ(list.GetAvailableCharacterStatus("status_missing"), Status("status_missing"));
    EXPECT_EQ(list.GetAvailableCharacterStatus("status_hungry"), nullptr);
    EXPECT_EQ(list.ToString(), "status_dead status_missing status_onexpedition ");

    const auto& strength = Get<CharacterAttribute>("attribute_strength");
    // 0.4 ends WEAK and also starts the next level, so the order of the levels decides. The top
    // end, 1.0, belongs to STRONG.
    EXPECT_EQ(strength.GetAttributeLevel(0.4f).NameTerm().Term, "WEAK")
        << "a shared end belongs to the first level";
    EXPECT_EQ(strength.GetAttributeLevel(1.0f).NameTerm().Term, "STRONG");
    // 0.85 falls in a gap between the authored levels. The caller gets a blank level with an empty
    // term and a zero value, and the error log is the only sign of the gap.
    const auto none = strength.GetAttributeLevel(0.85f);
    EXPECT_EQ(none.NameTerm().Term, "");
    EXPECT_FLOAT_EQ(none.ScavengeValue(), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no attribute level for this value 0.85 in Strength"));
}

} // namespace
