/*
 * Runs the crew nodes of loaded graphs one at a time and checks what they change in the crew or
 * give out on their outputs. A node is addressed by its position in its graph; Run executes it,
 * while FailureOf and PullFailure give the message of a run or a pull that fails. The first tests
 * share the graph of ev_crew_changes, later ones use an expedition, a goal and a breakdown event,
 * because some nodes behave differently by the kind of canvas they run in.
 */
#include "survival/events/EventNodesFixture.h"

#include "graph/events/ExpeditionEvent.h"
#include "nodes/crew/BreakCharacterNodes.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalRegistration.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quelvar::testing {
namespace {

using platform::LocalizedString;
using ::testing::HasSubstr;

// Positions of nodes in the graph of ev_crew_changes. They have to follow the order of nodes in
// the asset, so inserting a node there shifts the numbers here. The _OPEN ones are nodes whose run
// fails on "Out".
constexpr size_t ADD_WOUNDED = 0, REMOVE_WOUNDED = 2, MODIFY_FOOD = 4, SET_FOOD = 6, MODIFY_STRENGTH = 8,
                 SET_STRENGTH = 10, ADD_DEE = 12, HISTORY = 14, MODIFY_STRENGTH_OPEN = 16,
                 SET_STRENGTH_OPEN = 17, ADD_NOBODY = 18, ADD_WOUNDED_OPEN = 20, ADD_EVE = 21;

// The lookup's result is used unchecked, so the member must have need_food.
float Food(const Character& member) {
    return member.RuntimeData().GetNeedById("need_food")->Value();
}
float Strength(const Character& member) {
    return member.RuntimeData().GetAttributeById("attribute_strength")->Value();
}

// Bound as a crew list listener below; it counts the notifications and ignores what changed.
struct Counter : platform::Trackable {
    void Count() { ++Calls; }
    int Calls = 0;
};

class CharacterNodesTest : public EventNodesTest {
protected:
    // Bound once the base fixture is constructed, so the event's asset is already loaded.
    QuelvarEvent& changes = Event("ev_crew_changes");
    const std::vector<Character*>& Crew() const { return crew->CharactersInGame(); }
};

TEST_F(CharacterNodesTest, StatusesAreAddedOnceAndRemovedOnlyWhenHeld) {
    Run(changes, ADD_WOUNDED);
    Run(changes, ADD_WOUNDED);
    // HasStatus could not tell one entry from two, so the entries are counted.
    EXPECT_EQ(
        std::ranges::count(Ada().RuntimeData().CurrentStatuses(), &Get<CharacterStatus>("status_wounded")),
        1);
    Run(changes, REMOVE_WOUNDED);
    EXPECT_FALSE(Ada().RuntimeData().HasStatus("status_wounded"));
    // Removing a status that is no longer held must pass without an error.
    Run(changes, REMOVE_WOUNDED);
    // The flow check comes first: nothing is added.
    EXPECT_THAT(FailureOf(changes, ADD_WOUNDED_OPEN), HasSubstr("Out"));
    EXPECT_FALSE(Ada().RuntimeData().HasStatus("status_wounded"));
}

TEST_F(CharacterNodesTest, NeedsAndAttributesChangeWithinTheirBoundsAndTheFlowCheckHasItsPlace) {
    const float food = Food(Ada());
    Run(changes, MODIFY_FOOD);
    // The change is -0.25 and the result does not fall below 0, whatever food Ada starts with.
    EXPECT_FLOAT_EQ(Food(Ada()), std::max(food - 0.25f, 0.0f));
    Run(changes, SET_FOOD);
    EXPECT_FLOAT_EQ(Food(Ada()), 0.4f);
    Run(changes, MODIFY_STRENGTH);
    // 0.5 - 2 gives -1.5, held at the lower bound 0. The set value 1.5 below is held at the upper
    // bound 1 in the same way.
    EXPECT_FLOAT_EQ(Strength(Ada()), 0.0f) << "0.5 less 2";
    Run(changes, SET_STRENGTH);
    EXPECT_FLOAT_EQ(Strength(Ada()), 1.0f) << "1.5 set";
    // Modify checks "Out" before the change, Set after it.
    EXPECT_THAT(FailureOf(changes, MODIFY_STRENGTH_OPEN), HasSubstr("Out"));
    // The failed Modify left the 1.0 from the step before. The failed Set below has already
    // written its 0.3 when the error is raised.
    EXPECT_FLOAT_EQ(Strength(Ada()), 1.0f);
    EXPECT_THAT(FailureOf(changes, SET_STRENGTH_OPEN), HasSubstr("Out"));
    EXPECT_FLOAT_EQ(Strength(Ada()), 0.3f);
}

TEST_F(CharacterNodesTest, ACrewMemberJoinsACrewOfThreeCountingTheDeadButNeverAFifthOrTwice) {
    // Cy stays on the list though dead, and so still takes one of the places counted below.
    Get<Character>("char_cy").RuntimeData().AddStatus(&Get<CharacterStatus>("status_dead"));
    Counter counter;
    auto onChange = CharacterList::OnCharacterListChanged::Bind<&Counter::Count>(counter);
    crew->RegisterCharacterListChangedListener(onChange);
    Run(changes, ADD_NOBODY);
    EXPECT_EQ(Crew().size(), 3u);
    Run(changes, ADD_DEE);
    ASSERT_EQ(Crew().size(), 4u);
    EXPECT_EQ(Crew().back(), &Get<Character>("char_dee"));
    // Four are listed, one of them dead. If the dead did not count, there would be three and Eve
    // would be let in.
    Run(changes, ADD_EVE);
    EXPECT_EQ(Crew().size(), 4u) << "a fifth member is refused, the dead one counted";
    // Bo's leaving makes room, so the second refusal of Dee cannot come from the size of the crew.
    crew->RemoveCharFromList(&Bo());
    Run(changes, ADD_DEE);
    EXPECT_EQ(Crew().size(), 3u) << "already aboard";
    crew->UnregisterCharacterListChangedListener(onChange);
    // The additions that were refused or named nobody sent no notification.
    EXPECT_EQ(counter.Calls, 2) << "Dee's arrival and Bo's leaving";
}

TEST_F(CharacterNodesTest, HistoryTextsAreAppendedInRunOrder) {
    Run(changes, HISTORY);
    Run(changes, HISTORY);
    // Unlike statuses, history texts are not checked for repeats: two runs leave two equal
    // entries.
    EXPECT_EQ(Ada().RuntimeData().History(), (std::vector<LocalizedString>{{"GREETING"}, {"GREETING"}}));
}

TEST_F(CharacterNodesTest, AfterAReturnIsDecidedNoStatusMayKeepTheMemberAway) {
    auto& expedition = Get<ExpeditionEvent>("ev_expedition_changes");
    // Positions in the expedition's own graph, unrelated to the constants at the top.
    constexpr size_t ADD_CRITICAL = 0, ADD_WOUNDED_THERE = 2;
    expedition.SetReturnEvaluated(true);
    expedition.SetCharacterReturned(true);
    Run(expedition, ADD_CRITICAL);
    Run(expedition, ADD_WOUNDED_THERE);
    // The critical status would prevent the return already decided, so it is refused; being
    // wounded does not prevent it and is added as usual.
    EXPECT_FALSE(Ada().RuntimeData().HasStatus("status_critical"));
    EXPECT_TRUE(Ada().RuntimeData().HasStatus("status_wounded"));
    // Once it is decided that she does not return, there is nothing left to protect and the
    // critical status goes through.
    expedition.SetCharacterReturned(false);
    Run(expedition, ADD_CRITICAL);
    EXPECT_TRUE(Ada().RuntimeData().HasStatus("status_critical"));
}

TEST_F(CharacterNodesTest, AfterAReturnIsDecidedANeedStopsShortOfABandThatKeepsTheMemberAway) {
    // Ada's health at 0 is critical, a status that prevents the return: a fall
    // of 2 from 0.5 stops 0.001 above 0 only once her return is decided.
    auto& expedition = Get<ExpeditionEvent>("ev_expedition_changes");
    constexpr size_t MODIFY_HEALTH = 4;
    // The rows cover all four pairs of flags. The last one sets Returned without Evaluated, which
    // must not limit the fall by itself.
    const struct {
        bool Evaluated;
        bool Returned;
        float Health;
    } cases[] = {{true, true, 0.001f}, {true, false, 0.0f}, {false, false, 0.0f}, {false, true, 0.0f}};
    for (const auto& c : cases) {
        // Each row starts from 0.5 again, as the one before left the need at 0 or 0.001.
        Ada().RuntimeData().SetNeedValue("need_health", 0.5f);
        expedition.SetReturnEvaluated(c.Evaluated);
        expedition.SetCharacterReturned(c.Returned);
        Run(expedition, MODIFY_HEALTH);
        EXPECT_FLOAT_EQ(Ada().RuntimeData().GetNeedById("need_health")->Value(), c.Health)
            << "evaluated " << c.Evaluated << ", returned " << c.Returned;
    }
}

// Goals have no parent event: neither node asks for one there.
class GoalCanvasCharacterNodesTest : public CharacterNodesTest {
protected:
    // Registers the goal types before loading the folder that holds the goal. It can be called
    // from the initializer of goal below because the base fixture, database included, is complete
    // by then.
    Goal& LoadGoal() {
        RegisterGoalTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/crew/goals");
        return Get<Goal>("goal_crew_changes");
    }
    Goal& goal = LoadGoal();
    static constexpr size_t GOAL_ADD_CRITICAL = 0, GOAL_MODIFY_FOOD = 2;
};

TEST_F(GoalCanvasCharacterNodesTest, AStatusIsAddedWithoutTheExpeditionTest) {
    Run(goal, GOAL_ADD_CRITICAL);
    // The same status is refused on an expedition whose return is decided; a goal has no such
    // event to ask.
    EXPECT_TRUE(Ada().RuntimeData().HasStatus("status_critical"));
}

TEST_F(GoalCanvasCharacterNodesTest, ANeedChangeReadsItsInputsAndChangesNothing) {
    // Sets food to a known 0.4 through an event, so that the goal's run can be seen to leave it
    // alone. The event's own change then brings 0.4 - 0.25 = 0.15.
    Run(changes, SET_FOOD);
    Run(goal, GOAL_MODIFY_FOOD);
    EXPECT_FLOAT_EQ(Food(Ada()), 0.4f);
    Run(changes, MODIFY_FOOD);
    EXPECT_FLOAT_EQ(Food(Ada()), 0.15f) << "the same change in an event applies";
}

TEST_F(CharacterNodesTest, TheBreakdownClassesShareAnIdentifierAndDifferInTheirOutputs) {
    auto& breakdown = Event("ev_breakdown");
    constexpr size_t LEGACY = 0, LEGACY2 = 1, V2 = 2;
    // The identifier cannot tell the first and last of these nodes apart, so their classes are
    // checked by cast.
    EXPECT_NE(dynamic_cast<BreakCharacterNodeLegacy*>(&NodeAt(breakdown, LEGACY)), nullptr);
    EXPECT_NE(dynamic_cast<BreakCharacterNode*>(&NodeAt(breakdown, LEGACY2)), nullptr);
    EXPECT_NE(dynamic_cast<BreakCharacterNodeV2*>(&NodeAt(breakdown, V2)), nullptr);
    EXPECT_EQ(NodeAt(breakdown, LEGACY).GetID(), "EE_breakCharacterNode");
    EXPECT_EQ(NodeAt(breakdown, V2).GetID(), "EE_breakCharacterNode");
    EXPECT_EQ(NodeAt(breakdown, LEGACY2).GetID(), "EE_breakCharacterNodeLegacy2");

    // Ada becomes captain so that output 2 of the first node, the captain flag, has a true answer;
    // Bo's node gives false for the same output.
    Ada().RuntimeData().SetIsCaptain(true);
    auto pull = [&](size_t node) -> QuelvarNode& { return NodeAt(breakdown, node); };
    EXPECT_EQ(pull(LEGACY).GetValueWithErrorHandling<LocalizedString>(0, breakdown),
              LocalizedString{"NAME_ADA"});
    EXPECT_EQ(pull(LEGACY).GetValueWithErrorHandling<LocalizedString>(1, breakdown),
              LocalizedString{"SURNAME_ADA"});
    EXPECT_TRUE(pull(LEGACY).GetValueWithErrorHandling<bool>(2, breakdown));
    EXPECT_FALSE(NodeAt(breakdown, LEGACY2).GetValueWithErrorHandling<bool>(3, breakdown)) << "Bo is a man";
    EXPECT_FALSE(NodeAt(breakdown, LEGACY2).GetValueWithErrorHandling<bool>(2, breakdown));
    EXPECT_TRUE(NodeAt(breakdown, V2).GetValueWithErrorHandling<bool>(3, breakdown));
    EXPECT_EQ(NodeAt(breakdown, V2).GetValueWithErrorHandling<LocalizedString>(4, breakdown),
              Ada().StaticData().IconTerm());

    // Each index is the first one past the end: the three classes have outputs 0 to 2, 0 to 3 and
    // 0 to 4.
    EXPECT_THAT(PullFailure<bool>(breakdown, LEGACY, 3),
                HasSubstr("EE_breakCharacterNode doesn't have output of id 3"));
    EXPECT_THAT(PullFailure<bool>(breakdown, LEGACY2, 4),
                HasSubstr("EE_breakCharacterNodeLegacy2 doesn't have output of id 4"));
    EXPECT_THAT(PullFailure<bool>(breakdown, V2, 5),
                HasSubstr("EE_breakCharacterNode doesn't have output of id 5"));
    // Output 0 exists but holds a localized string; asking for a plain string is an error and is
    // not converted.
    EXPECT_THAT(PullFailure<std::string>(breakdown, LEGACY, 0), HasSubstr("string"));
}

TEST_F(CharacterNodesTest, ParameterNodesAnswerFromTheirOwnListOfTheRunningEvent) {
    auto& breakdown = Event("ev_breakdown");
    constexpr size_t V2_FROM_PARAMETER = 3, CRAFT_ITEM = 5, LOWER_CASE = 6, SHARED_ITEM = 7,
                     SHARED_CHARACTER = 8;
    breakdown.SetCharacterParameterByName("StatusCharacter", &Get<Character>("char_cy"));
    // A character and an item share the name "Shared". They sit in separate lists, so setting one
    // does not replace the other.
    breakdown.SetCharacterParameterByName("Shared", &Bo());
    breakdown.SetItemParameterByName("CraftItem", &Get<IItem>("asset_knife"));
    breakdown.SetItemParameterByName("Shared", &Get<IItem>("asset_soup"));

    EXPECT_EQ(NodeAt(breakdown, V2_FROM_PARAMETER).GetValueWithErrorHandling<LocalizedString>(0, breakdown),
              LocalizedString{"NAME_CY"});
    breakdown.SetCharacterParameterByName("StatusCharacter", &Get<Character>("char_dee"));
    EXPECT_EQ(NodeAt(breakdown, V2_FROM_PARAMETER).GetValueWithErrorHandling<LocalizedString>(0, breakdown),
              LocalizedString{"NAME_DEE"})
        << "read anew on every pull";
    EXPECT_EQ(NodeAt(breakdown, CRAFT_ITEM).GetValueWithErrorHandling<IItem*>(7, breakdown),
              &Get<IItem>("asset_knife"))
        << "any output index";
    EXPECT_EQ(NodeAt(breakdown, SHARED_ITEM).GetValueWithErrorHandling<IItem*>(0, breakdown),
              &Get<IItem>("asset_soup"));
    EXPECT_EQ(NodeAt(breakdown, SHARED_CHARACTER).GetValueWithErrorHandling<Character*>(0, breakdown), &Bo());
    // The value was set as "StatusCharacter", so the failure shows that names are matched with
    // their case.
    EXPECT_THAT(PullFailure<Character*>(breakdown, LOWER_CASE, 0),
                HasSubstr("There is no parameter named statuscharacter in QuelvarEvent ev_breakdown"));
}

} // namespace
} // namespace quelvar::testing
