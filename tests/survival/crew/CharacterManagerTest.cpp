/*
 * Covers what the crew manager does to the list when it is created and when the scene starts.
 * Creation strips the captain's needs and detects a second manager, while choosing a captain and
 * recording the starting count are checked after the first step of the scene. Tests therefore
 * prepare the list before adding a manager.
 */
#include "survival/crew/SurvivalContent.h"

#include "platform/lifetime/Weak.h"
#include "platform/scene/Scene.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterManager.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CharacterStatusList.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;

namespace {

class CharacterManagerTest : public SurvivalContentTest {
protected:
    CharacterList& List() const { return Get<CharacterList>("crew_list"); }
    Character& Cy() const { return Get<Character>("char_cy"); }

    CharacterManager& AddManager(const std::string& name) {
        return world.scene->CreateObject(name).AddComponent<CharacterManager>(
            List(), &Get<CharacterStatusList>("status_list"));
    }

    // As a member of the derived class, the scene is destroyed before the content held by the
    // base, so the manager never outlives the list it was given.
    SurvivalScene world;
};

TEST_F(CharacterManagerTest, TheSceneStartMakesTheFirstLiveMemberTheOneCaptain) {
    Ada().RuntimeData().SetIsCaptain(true);
    Ada().RuntimeData().AddStatus(&Get<CharacterStatus>("status_dead"));
    Cy().RuntimeData().SetIsCaptain(true);
    List().AddCharToList(&Ada());
    List().AddCharToList(&Bo());
    List().AddCharToList(&Cy());
    auto& manager = AddManager("Crew");
    // The start passes over dead Ada, makes Bo captain and clears the marks on both others. The
    // count of 3 includes Ada, and Bo's needs are stripped as well.
    world.Step();

    EXPECT_EQ(CharacterManager::Instance(), &manager);
    EXPECT_EQ(List().GetCaptain(), &Bo());
    EXPECT_FALSE(Ada().RuntimeData().IsCaptain()) << "a dead member keeps no captaincy";
    EXPECT_FALSE(Cy().RuntimeData().IsCaptain());
    EXPECT_EQ(List().StartingCrew(), 3);
    EXPECT_EQ(Bo().RuntimeData().CurrentNeeds().size(), 2u);
}

// A continued run: the count it started with, and a member who joined since.
TEST_F(CharacterManagerTest, TheSceneStartKeepsTheStartingCountARunAlreadyHas) {
    Bo().RuntimeData().SetIsCaptain(true);
    List().AddCharToList(&Bo());
    List().AddCharToList(&Cy());
    // Records 2 before Ada joins. A start that counted again would give 3.
    List().SetStartingData();
    List().AddCharToList(&Ada());
    AddManager("Crew");
    world.Step();
    EXPECT_EQ(List().StartingCrew(), 2);
}

TEST_F(CharacterManagerTest, CreationStripsTheCaptainsNeedsAndASecondManagerRemovesItself) {
    Ada().RuntimeData().SetIsCaptain(true);
    Ada().ResetNeeds();
    List().AddCharToList(&Ada());
    auto& first = AddManager("Crew");
    EXPECT_EQ(Ada().RuntimeData().CurrentNeeds().size(), 2u);

    // A weak handle is needed because the duplicate is gone after the step, when a reference would
    // dangle.
    platform::Weak<CharacterManager> second(AddManager("CrewAgain"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Duplicate instance of CharacterManager detected! Removing CrewAgain"));
    world.Step();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(CharacterManager::Instance(), &first);
    // This form takes no list and finds the crew through the manager. Ada alone gives 0.125 for
    // membership plus 0.0625 for strength.
    EXPECT_FLOAT_EQ(CharacterAttribute::CalculateTeamAttributeValue("attribute_strength"), 0.1875f);
}

TEST_F(CharacterManagerTest, ACrewWithNoLiveMemberFailsTheSceneStart) {
    List().AddCharToList(&Ada());
    Ada().RuntimeData().AddStatus(&Get<CharacterStatus>("status_dead"));
    AddManager("Crew");
    world.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No live characters in CharacterList in survival scene!"));
    // The count stays 0 although Ada is on the list.
    EXPECT_EQ(List().StartingCrew(), 0);
}

TEST(CharacterManagerLookup, NoManagerInTheSceneIsAnError) {
    platform::CapturingLogSink log;
    SurvivalScene world;
    EXPECT_EQ(CharacterManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No CharacterManager in scene!"));
    // Without a manager there is no crew to evaluate, so the result is zero.
    EXPECT_FLOAT_EQ(CharacterAttribute::CalculateTeamAttributeValue("attribute_strength"), 0.0f);
}

} // namespace
