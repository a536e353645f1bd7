/*
 * Runs the display and result nodes of the choice graphs against the real card controller, with
 * rolls and branches under the test's control. A display node fills the cards through CardsView,
 * Pick selects and accepts one, KeepPickedCard stores it, and the result node reads the stored
 * card, applies its effects and takes a branch. ResetCards then closes the night; run earlier, it
 * would release the pick before the result node had used it. Branch nodes write their names to
 * ChoiceBranchesRun, and the tests compare that list. The last tests call the action conditions
 * behind the picture cards directly.
 */
#include "survival/events/EventNodesFixture.h"

#include "graph/events/SurvivalEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "nodes/crew/AttributeChoiceNodes.h"
#include "nodes/crew/ResourceChoiceNodes.h"
#include "nodes/crew/SpriteChoiceNodes.h"
#include "platform/random/Random.h"
#include "station/cards/ActionConditions.h"
#include "station/cards/CardsRegistration.h"
#include "station/cards/ChoiceCardsController.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterNeedParameters.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quelvar::testing {

namespace {

// Shared by the branch nodes of all graphs in the process. The fixture clears it for each test,
// and tests that loop over cases clear it for each row.
std::vector<std::string> ChoiceBranchesRun;

// Stands at the end of a branch in the test graphs. Its name in the graph is what the tests expect
// to find in the list.
class ChoiceTestBranchNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_ChoiceBranchNode"; }
    void Execute(NodeCanvas&) override { ChoiceBranchesRun.push_back(Name()); }
};

// A member that only counts how often it was asked.
class ChoiceTestCountingCondition : public BaseActionCondition {
public:
    bool CanSelect(const ChoiceCardController*) const override {
        ++Evaluations;
        return true;
    }
    // Mutable because CanSelect is const; the count shows whether a combined condition went on to
    // ask this member.
    mutable int Evaluations = 0;
};

// Answers float draws from its script.
class ScriptedRolls : public platform::IRandomSource {
public:
    // Rolls are appended, so those scripted earlier and not yet read come first.
    void Script(std::initializer_list<float> rolls) { _rolls.insert(_rolls.end(), rolls); }
    void Seed(int) override {}
    // An integer draw, like a float draw with no roll left, throws, so a node that rolls where the
    // test planned none does not pass unnoticed.
    int Range(int, int) override { throw std::logic_error("an integer draw"); }
    // The bounds are ignored: the scripted number is returned as it stands, so a test has to
    // script values that suit the range asked for.
    float Range(float, float) override {
        if (_rolls.empty()) throw std::logic_error("an unscripted draw");
        const float roll = _rolls.front();
        _rolls.pop_front();
        return roll;
    }
    // Takes from the same queue as Range, so the order of rolls in a script is the order of draws
    // of either kind.
    float Value() override { return Range(0.0f, 1.0f); }

private:
    std::deque<float> _rolls;
};

// The event window's card side: the real cards, kept and reset as the night does.
class CardsView : public platform::Trackable, public IEventView {
public:
    // The cards work on the same store that the tests read, so reservations and spending can be
    // checked there.
    explicit CardsView(PlayerResources& store) : Cards(ChoiceCardsLinks{nullptr, &store, {}}) {}

    // Report content is not shown here; tests read it from the manager's day lists.
    void AddContent(const EventContentData&) override {}
    // Each kind of choice has its own overload and fills the cards through the matching call. The
    // yes/no kind needs no data of its own.
    void SetChoiceContent() override { Cards.SetYesNoCards(std::nullopt, std::nullopt); }
    void SetChoiceContent(Character* character,
                          const std::array<const CharacterAttribute*, 4>& attributes) override {
        Cards.SetCharacterCards(character, attributes);
    }
    void SetChoiceContent(bool useResource, const GameResource& r1, const GameResource& r2,
                          const GameResource& r3) override {
        Cards.SetResourceCards(useResource, &r1, &r2, &r3, std::nullopt);
    }
    void SetChoiceContent(const std::array<IItem*, 4>& items, bool useCardAsNoChoice) override {
        Cards.SetItemCards(items, useCardAsNoChoice, std::nullopt);
    }
    void SetChoiceContent(const std::array<Character*, 4>& characters) override {
        Cards.SetCharacterCards(characters);
    }
    void SetChoiceContent(const std::array<BaseActionCondition*, 4>& choices) override {
        Cards.SetSpriteCards(choices);
    }
    void SetIgnoreCharacterLock(bool ignore) override { Cards.SetIgnoreCharacterLock(ignore); }
    // Returns the card stored by the last SetPlayerChoice, not the one selected at the moment.
    // Without that step a result node would see an older pick or null.
    ChoiceCardController* GetPlayerChoice() override { return _kept; }
    void SetPlayerChoice() override { _kept = Cards.GetPlayerChoice(); }
    void PrepareEventView() override { Cards.ResetCardsController(); }

    // The player taps the card at the position and accepts it.
    void Pick(int32_t position) {
        // The assertion below ends just this helper when it fails; the calling test continues,
        // with the failure recorded.
        Cards.SetCurrentChoice(Cards.Card(position));
        ASSERT_TRUE(Cards.AcceptChoice());
    }

    ChoiceCardsController Cards;

private:
    // Points at one of the cards owned by Cards, or is null before the first pick is kept.
    // Resetting the cards does not clear it.
    ChoiceCardController* _kept = nullptr;
};

} // namespace

// Combines the event fixture with the choice assets, scripted rolls and the card view. The manager
// writes to the view as it would to the event window, and the tests play the part of the player
// and of the night.
class ChoiceKindNodesTest : public EventNodesTest {
protected:
    // The view is built from Store() before this body runs, so player_resources has to come from
    // the assets the base fixture loaded, not from the folder loaded here.
    ChoiceKindNodesTest() : _view(Store()) {
        // The condition types and the branch node are made known before LoadFolder, because the
        // assets and graphs in that folder use them.
        RegisterActionConditionTypes(database);
        database.RegisterType<ChoiceTestCountingCondition>("ChoiceTestCountingCondition");
        NodeRegistry::Instance().Register<ChoiceTestBranchNode>("ChoiceTestBranchNode");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/choices");
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(database.Errors().empty()) << database.Errors().front();
        world.scene->CreateObject("Items").AddComponent<ItemManager>(Get<ItemList>("item_list"), Store());
        manager->AttachEventView(_view, _view.LifetimeToken());
        // The tests run these graphs as part of the report, so each event is put in that phase
        // once, up front.
        for (const char* graph : {"choice-attribute", "choice-resource", "choice-sprite", "choice-split",
                                  "choice-character", "choice-item"})
            Event(graph).SetCurrentPhase(EQuelvarEventPhase::REPORT);
        ChoiceBranchesRun.clear();
    }

    PlayerResources& Store() const { return Get<PlayerResources>("player_resources"); }
    Resource& Mineral() const { return Get<Resource>("res_mineral"); }
    SurvivalEvent& Day(std::string_view guid) const { return Get<SurvivalEvent>(guid); }
    // The pictures logged by the last choice of the current day.
    std::vector<std::string> LoggedPictures() const {
        // Days count from 1 and the list from 0, so day 1 is entry 0. The day must hold at least
        // one content entry, since the last one is read.
        const auto& day = manager->DayEventContentLists().at(static_cast<size_t>(currentDay - 1));
        return day.EventContentList().back().ChoiceSprites;
    }
    // The night's steps around the report graph: keep the picked card, then reset the window.
    void KeepPickedCard() { _view.SetPlayerChoice(); }
    void ResetCards() { _view.PrepareEventView(); }

    // Declared before the scope object below, so the source exists when it is installed and is
    // destroyed after the scope ends.
    ScriptedRolls _rolls;
    platform::ScopedRandomSource _scopedRolls{_rolls};
    CardsView _view;
};

// Positions of nodes in the choice-attribute graph. A display node and the result node that reads
// its card stand in pairs.
constexpr size_t ATTR_DISPLAY = 0, ATTR_RESULT = 1, TEAM_DISPLAY = 4, TEAM_RESULT = 5, NOBODY_DISPLAY = 7,
                 NOBODY_RESULT = 8, TEST_BO = 10, TEST_CY = 11, JOKER = 14, GRUMP = 16;

TEST_F(ChoiceKindNodesTest, AttributePickBranchesOnTheAttributeAndPassesUpToTheClampedThreshold) {
    // Ada's strength 0.5 with the modifier 0.1: the threshold is 0.6.
    struct Case {
        const char* Name;
        // Index of the card to pick, from 0 to 3. Options fill the cards from the end, so with two
        // options 2 and 3 are the ones in use.
        int32_t KeptPosition;
        float Roll;
        const char* Branch;
        bool Passed;
    };
    Ada().RuntimeData().SetIsCaptain(true);
    const Case cases[] = {
        {"strength, roll on the threshold", 3, 0.6f, "Strength", true},
        {"strength, roll just above", 3, 0.61f, "Strength", false},
        {"wits, which Ada lacks", 2, 0.0f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChoiceBranchesRun.clear();
        auto& day = Day("choice-attribute");
        // Starts from the opposite of the expected outcome, so a result node that did not write
        // the flag would be caught.
        day.SetWasEventSuccessful(!c.Passed);
        const size_t entriesBefore = world.stats->TestStatsEntries().size();

        Run(day, ATTR_DISPLAY);
        // The last card holds option 2 (strength), the one before it option 1 (wits).
        _view.Pick(c.KeptPosition);
        KeepPickedCard();
        _rolls.Script({c.Roll});
        // An empty branch marks the row whose result node has to fail, because Ada has no value
        // for wits. It is the last row, so a roll it leaves unread reaches no other.
        if (std::string(c.Branch).empty()) {
            EXPECT_NE(FailureOf(day, ATTR_RESULT).find("the member's value of Wits"), std::string::npos);
            ResetCards();
            continue;
        }
        Run(day, ATTR_RESULT);
        ResetCards();

        EXPECT_EQ(ChoiceBranchesRun, std::vector<std::string>{c.Branch});
        EXPECT_EQ(day.WasEventSuccessful(), c.Passed);
        // The node's success output has to agree with the flag on the event when it is pulled
        // after the run.
        EXPECT_EQ(NodeAt(day, ATTR_RESULT)
                      .GetValueWithErrorHandling<bool>(GetAttributeResultNode::SUCCESS_OUTPUT_INDEX, day),
                  c.Passed);
        // Each result run writes exactly one entry; the assertion keeps back() from reading an
        // entry of an earlier row.
        ASSERT_EQ(world.stats->TestStatsEntries().size(), entriesBefore + 1);
        const TestStatsEntry& entry = world.stats->TestStatsEntries().back();
        EXPECT_EQ(entry.IsPassed, c.Passed);
        EXPECT_FALSE(entry.IsCrewTest);
        EXPECT_TRUE(entry.IsCaptain);
        EXPECT_EQ(entry.TestedCharacterId, "char_ada");
        EXPECT_EQ(entry.TestedAttributeId, "attribute_strength");
    }
}

TEST_F(ChoiceKindNodesTest, TeamAndMemberlessTestsNameTheCrewOrTheCaptain) {
    // Bo is made captain because the test without a member is recorded under the captain's name.
    Bo().RuntimeData().SetIsCaptain(true);
    auto& day = Day("choice-attribute");

    Run(day, TEAM_DISPLAY);
    _view.Pick(3);
    KeepPickedCard();
    auto* team = NodeAt(day, TEAM_DISPLAY).GetValueWithErrorHandling<PlayerAttributeDecision*>(0, day);
    ASSERT_NE(team, nullptr);
    // Team mode keeps the member in the record all the same.
    EXPECT_TRUE(team->IsTeam());
    EXPECT_EQ(team->Character(), &Bo());
    _rolls.Script({1.0f});
    Run(day, TEAM_RESULT);
    ResetCards();
    // Copied, because the second test appends to the same list and could move its entries.
    const TestStatsEntry teamEntry = world.stats->TestStatsEntries().back();
    EXPECT_TRUE(teamEntry.IsCrewTest);
    EXPECT_FALSE(teamEntry.IsCaptain);
    // A crew test belongs to no single member, so the id is empty and the captain flag stays off
    // although Bo, the captain, is in the record.
    EXPECT_EQ(teamEntry.TestedCharacterId, "");

    // No member and no team: value 0, so the modifier 0.5 alone is the threshold.
    Run(day, NOBODY_DISPLAY);
    _view.Pick(3);
    KeepPickedCard();
    // The roll equals the threshold 0 + 0.5, and a roll on the threshold passes.
    _rolls.Script({0.5f});
    Run(day, NOBODY_RESULT);
    const TestStatsEntry nobodyEntry = world.stats->TestStatsEntries().back();
    EXPECT_TRUE(nobodyEntry.IsPassed);
    EXPECT_TRUE(nobodyEntry.IsCaptain);
    EXPECT_EQ(nobodyEntry.TestedCharacterId, "char_bo");
    EXPECT_EQ(ChoiceBranchesRun, (std::vector<std::string>{"Team strength", "Nobody strength"}));
}

TEST_F(ChoiceKindNodesTest, AttributeTestClampsItsThresholdAndLogsEachRun) {
    struct Case {
        const char* Name;
        size_t Node;
        float Roll;
        const char* Branch;
        const char* Line;
    };
    const Case cases[] = {
        // Bo's 1.0 + 0.5 clamps to 1: the highest roll passes.
        {"Bo, clamped to 1", TEST_BO, 1.0f, "Passed",
         "Mode: Bo | Original Value: 1 | Modifier: 0.5 | Value: 1 | Random: 1 | Result: True"},
        // Cy's 0.25 - 0.5 clamps to 0: only a roll of exactly 0 passes.
        {"Cy, clamped to 0, roll 0", TEST_CY, 0.0f, "Passed",
         "Mode: Cy | Original Value: 0.25 | Modifier: -0.5 | Value: 0 | Random: 0 | Result: True"},
        {"Cy, clamped to 0, roll above", TEST_CY, 0.01f, "Failed",
         "Mode: Cy | Original Value: 0.25 | Modifier: -0.5 | Value: 0 | Random: 0.01 | Result: False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChoiceBranchesRun.clear();
        const size_t entriesBefore = world.stats->TestStatsEntries().size();
        _rolls.Script({c.Roll});
        Run(Day("choice-attribute"), c.Node);
        EXPECT_EQ(ChoiceBranchesRun, std::vector<std::string>{c.Branch});
        // "Value" in the line is the threshold after clamping, and "Original Value" is what the
        // member has. For Bo 1 + 0.5 is logged as 1.
        EXPECT_EQ(log.Texts(platform::LogLevel::Info).back(), c.Line);
        // Unlike the result nodes above, this kind of test leaves the statistics alone; the log
        // line is its record.
        EXPECT_EQ(world.stats->TestStatsEntries().size(), entriesBefore);
    }
}

TEST_F(ChoiceKindNodesTest, PersonalityChoiceMovesTheNeedByEachMembersAttitude) {
    struct Case {
        const char* Name;
        size_t Node;
        float Ada;
    };
    // Ada answers the joker positively and the grump negatively; Bo and Cy neither.
    for (const Case& c : {Case{"joker", JOKER, 0.7f}, Case{"grump", GRUMP, 0.2f}}) {
        SCOPED_TRACE(c.Name);
        // Both start each row at 0.5. From there the joker brings Ada to 0.7 and the grump to 0.2,
        // while Bo, who has no attitude to either, stays where he is.
        for (Character* member : {&Ada(), &Bo()})
            member->RuntimeData().SetNeedValue("need_food", 0.5f);
        Run(Day("choice-attribute"), c.Node);
        EXPECT_FLOAT_EQ(Ada().RuntimeData().GetNeedById("need_food")->Value(), c.Ada);
        EXPECT_FLOAT_EQ(Bo().RuntimeData().GetNeedById("need_food")->Value(), 0.5f);
    }
}

constexpr size_t RES_DISPLAY = 0, RES_RESULT = 1;

TEST_F(ChoiceKindNodesTest, ResourcePickIsSpentByTheResultNodeAndReleasedOnlyOnce) {
    struct Case {
        const char* Name;
        int32_t Position;
        const char* Branch;
        int Mineral;
        int Power;
        bool Success;
    };
    // The store holds 4 mineral and 10 power; the cards ask 3 mineral (first), nothing (second,
    // no resource) and 4 power (third).
    const Case cases[] = {
        {"mineral", 0, "Mineral", 1, 10, true},
        {"power", 2, "Power", 4, 6, true},
        {"no choice", 3, "No resource", 4, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The picks really spend from the store, so both amounts are set again for each row: 4 - 3
        // leaves 1 mineral, 10 - 4 leaves 6 power.
        Store().SetResource(Mineral(), 4);
        Store().SetResource(Get<Resource>("res_power"), 10);
        ChoiceBranchesRun.clear();
        auto& day = Day("choice-resource");

        Run(day, RES_DISPLAY);
        // A slot without a resource keeps its place as a disabled card instead of moving the
        // others up, so power stays at position 2.
        EXPECT_FALSE(_view.Cards.Card(1).Enabled());
        _view.Pick(c.Position);
        KeepPickedCard();
        // The result node turns the reservation into spending. The reset that follows must find
        // nothing left to release, or the planned use would not end at 0.
        Run(day, RES_RESULT);
        ResetCards();

        EXPECT_EQ(ChoiceBranchesRun, std::vector<std::string>{c.Branch});
        EXPECT_EQ(day.WasEventSuccessful(), c.Success);
        EXPECT_EQ(Store().GetResourceValue(Mineral()), c.Mineral);
        EXPECT_EQ(Store().GetResourceValue(Get<Resource>("res_power")), c.Power);
        // Nothing stays reserved, and nothing was given back twice.
        EXPECT_EQ(Store().GetGameResourceById("resource_mineral")->PlannedUse(), 0);
        EXPECT_EQ(Store().GetGameResourceById("resource_power")->PlannedUse(), 0);
    }
}

TEST_F(ChoiceKindNodesTest, AReportWithoutItsResultNodeLeavesNothingReservedAfterTheNight) {
    Store().SetResource(Mineral(), 4);
    // Something else holds 1 of the mineral: the night must not give that back.
    Store().Lock(GameResource(&Mineral(), 1));
    Run(Day("choice-resource"), RES_DISPLAY);
    _view.Pick(0);
    // 1 held by the other user and 3 by the picked card. With 4 in the store that is exactly
    // enough for the card to be picked.
    EXPECT_EQ(Store().GetGameResourceById("resource_mineral")->PlannedUse(), 4);
    KeepPickedCard();
    ResetCards();
    EXPECT_EQ(Store().GetGameResourceById("resource_mineral")->PlannedUse(), 1);
    // Without a result node nothing is spent: the reset releases the card's 3 and the amount stays
    // at 4.
    EXPECT_EQ(Store().GetResourceValue(Mineral()), 4);
}

TEST_F(ChoiceKindNodesTest, AStoreOfFiveWithThreeReservedRefusesACardOfThree) {
    Store().SetResource(Mineral(), 5);
    // 5 - 3 leaves 2 free, less than the 3 the card asks, although the store as a whole holds
    // enough.
    Store().Lock(GameResource(&Mineral(), 3));
    Run(Day("choice-resource"), RES_DISPLAY);
    EXPECT_FALSE(_view.Cards.Card(0).Interactable());
    // The picture option asking the same 3 is refused alike.
    _view.Cards.SetSpriteCards({&Get<BaseActionCondition>("cond_mineral_3"), nullptr, nullptr, nullptr});
    // A single option fills the last card, so position 3 is the one to look at.
    EXPECT_FALSE(_view.Cards.Card(3).Interactable());
}

constexpr size_t GAP_DISPLAY = 0, GAP_RESULT = 1, TWO_DISPLAY = 7, TWO_RESULT = 8;

TEST_F(ChoiceKindNodesTest, PictureCardKeptGivesTheOptionNumberOfItsOption) {
    struct Case {
        const char* Name;
        size_t Display;
        size_t Result;
        int32_t Position;
        // The number of the option's input, which the result node gives out. It is neither the
        // position of the card nor its id.
        int32_t Option;
        const char* Branch;
        const char* Picture;
        // The four pictures as logged, in card order. Cards without an option are logged as empty
        // texts at the front.
        std::vector<std::string> Logged;
    };
    const Case cases[] = {
        {"two options, last card",
         TWO_DISPLAY,
         TWO_RESULT,
         3,
         2,
         "Two choice 2",
         "pic_b",
         {"", "", "pic_a", "pic_b"}},
        {"two options, card id 1",
         TWO_DISPLAY,
         TWO_RESULT,
         2,
         1,
         "Two choice 1",
         "pic_a",
         {"", "", "pic_a", "pic_b"}},
        // Options 1 and 3: the last card shows option 3 and names it.
        {"gap, last card",
         GAP_DISPLAY,
         GAP_RESULT,
         3,
         3,
         "Gap choice 3",
         "pic_c",
         {"", "", "pic_a", "pic_c"}},
        {"gap, card id 1",
         GAP_DISPLAY,
         GAP_RESULT,
         2,
         1,
         "Gap choice 1",
         "pic_a",
         {"", "", "pic_a", "pic_c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChoiceBranchesRun.clear();
        auto& day = Day("choice-sprite");
        Run(day, c.Display);
        // Checked right after the display node, while its content is still the latest entry of the
        // day.
        EXPECT_EQ(LoggedPictures(), c.Logged);
        _view.Pick(c.Position);
        KeepPickedCard();
        Run(day, c.Result);
        // The display node's output holds the record of the pick. Its text is the picture of the
        // chosen option, which ties the record to the card accepted above.
        auto* record = NodeAt(day, c.Display).GetValueWithErrorHandling<PlayerSpriteDecision*>(0, day);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->ToString(), c.Picture);
        ResetCards();

        EXPECT_EQ(ChoiceBranchesRun, std::vector<std::string>{c.Branch});
        EXPECT_TRUE(day.WasEventSuccessful());
        // In the gap graph the last card gives 3, not 2: empty inputs are skipped on the cards but
        // still count in the numbering.
        EXPECT_EQ(NodeAt(day, c.Result)
                      .GetValueWithErrorHandling<int32_t>(GetSpriteResultNode::CHOICE_OUTPUT_INDEX, day),
                  c.Option);
    }
}

TEST_F(ChoiceKindNodesTest, CharacterPickFollowsTheOptionThatIsThePickedMember) {
    struct Case {
        const char* Name;
        int32_t Position;
        const char* Branch;
    };
    // Inputs 1 (Ada) and 3 (Bo): Bo stands on the last card, Ada on the one before.
    const Case cases[] = {{"Bo on the last card", 3, "Bo"}, {"Ada on the card before", 2, "Ada"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChoiceBranchesRun.clear();
        auto& day = Day("choice-character");
        // Starts as false in each row, so the success checked below has to come from the pick.
        day.SetWasEventSuccessful(false);
        Run(day, 0);
        // Two of the four inputs name nobody. The two members move to the end, and the first two
        // cards stay disabled.
        EXPECT_FALSE(_view.Cards.Card(0).Enabled());
        EXPECT_FALSE(_view.Cards.Card(1).Enabled());
        _view.Pick(c.Position);
        KeepPickedCard();
        Run(day, 1);
        ResetCards();
        EXPECT_EQ(ChoiceBranchesRun, std::vector<std::string>{c.Branch});
        EXPECT_TRUE(day.WasEventSuccessful());
    }
}

TEST_F(ChoiceKindNodesTest, ALockedMemberCannotBePickedAndAnUnconnectedListSetsUpNoCards) {
    auto& day = Day("choice-character");
    Bo().Lock();
    Run(day, 0);
    // The locked member keeps the card he would have had and is not left out, so Ada's position
    // does not change.
    EXPECT_FALSE(_view.Cards.Card(3).Interactable());
    EXPECT_TRUE(_view.Cards.Card(2).Interactable());
    _view.Pick(2);
    KeepPickedCard();

    // Remembered to show that the display node without its list adds no content to the day, as it
    // set up no cards.
    const size_t logged = manager->DayEventContentLists().at(0).EventContentList().size();
    Run(day, 5);
    EXPECT_EQ(manager->DayEventContentLists().at(0).EventContentList().size(), logged);
    // Without its list the list result node reads an empty one: it still sets the event's
    // success from the pick (none, the list display set up no cards), then finds no option.
    day.SetWasEventSuccessful(true);
    EXPECT_NE(FailureOf(day, 6).find("has wrong input connection"), std::string::npos);
    EXPECT_FALSE(day.WasEventSuccessful());
}

TEST_F(ChoiceKindNodesTest, ItemPickIsUsedWithTwoStageWearAndBranchesOnTheItem) {
    struct Case {
        const char* Name;
        int32_t Position;
        const char* Branch;
        bool Success;
        // The last line of the report: "" for none written by the pick.
        const char* Line;
        bool KnifeDamaged;
        bool KnifeAvailable;
        // The soup left after the row. It starts at 2.5, and one use takes 1, which leaves 1.5.
        float Soup;
    };
    auto& knife = Get<Item>("asset_knife");
    auto& soup = Get<ConsumableRemedium>("asset_soup");
    // With durability 1 the next use brings the knife to its first stage, damaged; a use while
    // damaged is the second stage and loses it.
    knife.SetDurability(1);
    // Knife and soup on the two cards before the no-choice card.
    const Case cases[] = {
        {"knife wears to damaged", 1, "Knife", true, "damaged", true, true, 2.5f},
        {"damaged knife is lost", 1, "Knife", true, "subtraction", false, false, 2.5f},
        {"soup spends one ratio", 2, "Soup", true, "subtraction", false, false, 1.5f},
        {"no choice", 3, "No item", false, "", false, false, 1.5f},
    };
    // The rows build on each other and must keep their order: the knife damaged in the first is
    // lost in the second, and the soup stays at 1.5 after the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChoiceBranchesRun.clear();
        auto& day = Day("choice-item");
        Run(day, 0);
        // Item cards log no picture of their own; the one entry belongs to the no-choice card in
        // the last place.
        EXPECT_EQ(LoggedPictures(), (std::vector<std::string>{"", "", "", "no_choice_card"}));
        // Taken after the display node has logged its cards, so a difference later on comes from
        // the pick.
        const size_t logged = manager->DayEventContentLists().at(0).EventContentList().size();
        _view.Pick(c.Position);
        KeepPickedCard();
        Run(day, 1);
        ResetCards();

        EXPECT_EQ(ChoiceBranchesRun, std::vector<std::string>{c.Branch});
        EXPECT_EQ(day.WasEventSuccessful(), c.Success);
        EXPECT_EQ(knife.IsDamaged(), c.KnifeDamaged);
        EXPECT_EQ(knife.BaseRuntimeData().IsAvailable(), c.KnifeAvailable);
        EXPECT_FLOAT_EQ(soup.RuntimeData().Amount(), c.Soup);
        const auto& contents = manager->DayEventContentLists().at(0).EventContentList();
        if (std::string(c.Line).empty()) {
            EXPECT_EQ(contents.size(), logged);
            continue;
        }
        // Exactly one line is added, so back() below is the line of this pick and not the logged
        // cards.
        ASSERT_EQ(contents.size(), logged + 1);
        // The two kinds of line exclude each other: a damaged item is not also reported as lost,
        // and the other way round.
        EXPECT_EQ(contents.back().Damaged, std::string(c.Line) == "damaged");
        EXPECT_EQ(contents.back().IconType == ETextIconContentType::SUBTRACTION,
                  std::string(c.Line) == "subtraction");
    }
}

TEST_F(ChoiceKindNodesTest, ItemOptionNodeUsesOnlyAMatchedOptionMarkedForUse) {
    auto& knife = Get<Item>("asset_knife");
    knife.SetDurability(1);
    auto& day = Day("choice-item");
    Run(day, 0);
    _view.Pick(1);
    KeepPickedCard();
    // This node finds the knife and takes its branch, but the option is not marked for use. The
    // item keeps its durability of 1, where the result node of the test above would wear it.
    Run(day, 5);
    EXPECT_EQ(ChoiceBranchesRun, std::vector<std::string>{"Knife"});
    EXPECT_FALSE(knife.IsDamaged());
    EXPECT_EQ(knife.Durability(), 1);
}

TEST_F(ChoiceKindNodesTest, SplitConsumesTheChosenRecordAndFallsBackToTheLastPair) {
    auto& day = Day("choice-split");
    // None chosen yet: every input pulled, the last pair taken.
    Run(day, 3);
    // Node 1 shows the yes/no cards. Accepting the one at position 2 gives the split a chosen
    // record, which leads to its second pair.
    Run(day, 1);
    _view.Pick(2);
    KeepPickedCard();
    Run(day, 3);
    // "Result" hands on the consumed record, refreshed before it was cleared.
    auto* consumed = NodeAt(day, 3).GetValueWithErrorHandling<PlayerYesNoDecision*>(0, day);
    ASSERT_NE(consumed, nullptr);
    // Consuming the record clears the chosen mark but keeps the answer, so the text still reads
    // "True".
    EXPECT_FALSE(consumed->WasChosen());
    EXPECT_EQ(consumed->ToString(), "True");
    // The same night again: nothing is chosen any more.
    Run(day, 3);
    EXPECT_EQ(ChoiceBranchesRun, (std::vector<std::string>{"Split 3", "Split 2", "Split 3"}));
}

TEST_F(ChoiceKindNodesTest, ConditionsTestEveryMemberAndRaiseRepetitions) {
    // A locked Bo makes one member of the combined condition false. With him unlocked the whole
    // condition holds, so he is the single cause.
    Bo().Lock();
    auto& all = Get<BaseActionCondition>("cond_all");
    auto& counting = Get<ChoiceTestCountingCondition>("cond_counting");
    EXPECT_FALSE(all.CanSelect(nullptr));
    // The member after the false one is still asked.
    EXPECT_EQ(counting.Evaluations, 1);
    Bo().Unlock();
    EXPECT_TRUE(all.CanSelect(nullptr));

    // The message is part of the check, so the exception is caught by hand; ADD_FAILURE reports
    // the case in which none is thrown.
    try {
        Get<BaseActionCondition>("cond_same_kind").CanSelect(nullptr);
        ADD_FAILURE() << "no repetition error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "SameKind Action Condition has multiple usages of the same Resource type "
                                   "object. It's not allowed.");
    }
    // On a card the error is logged and the card cannot be picked; the fill goes on.
    _view.Cards.SetSpriteCards(
        {&Get<BaseActionCondition>("cond_same_kind"), &Get<BaseActionCondition>("cond_a"), nullptr, nullptr});
    // The two options take positions 2 and 3 in order, so the one that raises the error stands on
    // card 2 and cond_a on card 3.
    EXPECT_FALSE(_view.Cards.Card(2).Interactable());
    EXPECT_TRUE(_view.Cards.Card(3).Interactable());
}

TEST_F(ChoiceKindNodesTest, FunctionConditionReadsItsFirstBoolOutputAndRunsItsSelectFunctions) {
    // The condition's function reads this variable, so the test changes the answer without
    // touching the condition.
    auto& allowed = Get<GlobalBoolVariable>("var_cond_allowed");
    auto& condition = Get<BaseActionCondition>("cond_fn_allowed");
    // The second bool output is always true: only the first one decides.
    allowed.Value = false;
    EXPECT_FALSE(condition.CanSelect(nullptr));
    allowed.Value = true;
    EXPECT_TRUE(condition.CanSelect(nullptr));
    // An answer the function does not set counts as no, while a condition without a function
    // counts as yes.
    EXPECT_FALSE(Get<BaseActionCondition>("cond_fn_never_set").CanSelect(nullptr)) << "an unset answer";
    EXPECT_TRUE(Get<BaseActionCondition>("cond_fn_none").CanSelect(nullptr)) << "no function";
    try {
        Get<BaseActionCondition>("cond_fn_no_bool").CanSelect(nullptr);
        ADD_FAILURE() << "no error for a function without a bool output";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(),
                     "There is no bool output in NoBool function used by FnNoBool Action Condition");
    }

    condition.OnSelect();
    condition.OnDeselect();
    // Without a select function this does nothing, so the list below holds just the two names from
    // the calls before.
    Get<BaseActionCondition>("cond_fn_none").OnSelect();
    EXPECT_EQ(ChoiceBranchesRun, (std::vector<std::string>{"Selected", "Deselected"}));
}

TEST_F(ChoiceKindNodesTest, ConsumableConditionReservesItsAmountOrPortionsOfTheFreePart) {
    auto& water = Get<ConsumableRemedium>("cons_water");
    // 3 units are chosen so that both conditions fit at first: the plain one takes 2 units, the
    // other 2 portions of 1.5, which is all of it.
    water.RuntimeData().SetAmount(3);
    auto& plain = Get<BaseActionCondition>("cond_water_2");
    auto& portions = Get<BaseActionCondition>("cond_water_2_portions");
    EXPECT_TRUE(plain.CanSelect(nullptr));
    EXPECT_TRUE(portions.CanSelect(nullptr)) << "two portions of 1.5 are all three units";

    plain.OnSelect();
    // Selecting reserves and does not consume: the amount stays 3 and 2 of it is planned, so a
    // second check for 2 finds just 1 free.
    EXPECT_FLOAT_EQ(water.RuntimeData().PlannedConsumption(), 2);
    EXPECT_FALSE(plain.CanSelect(nullptr)) << "one unit left free";
    plain.OnDeselect();
    // The earlier deselect has to give back exactly its 2, or this selection would not end at a
    // planned 3.
    portions.OnSelect();
    EXPECT_FLOAT_EQ(water.RuntimeData().PlannedConsumption(), 3);
    portions.OnDeselect();
    EXPECT_FLOAT_EQ(water.RuntimeData().PlannedConsumption(), 0);

    // 2.9 lies between the two demands: enough for 2 units, short of the 3 that two portions need.
    water.RuntimeData().SetAmount(2.9f);
    EXPECT_TRUE(plain.CanSelect(nullptr));
    EXPECT_FALSE(portions.CanSelect(nullptr));
    try {
        Get<BaseActionCondition>("cond_water_twice").CanSelect(nullptr);
        ADD_FAILURE() << "no repetition error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Water is used more than once in WaterTwice Consumable Action");
    }
}

TEST_F(ChoiceKindNodesTest, ResourceConditionDiscountsWhatThePickedCardReservesNow) {
    // 4 mineral cover one option of 3 but not both at once, so each card's test has to leave out
    // what the other reserves.
    Store().SetResource(Mineral(), 4);
    // Two picture options of 3 mineral each, one of them inside a combined condition.
    _view.Cards.SetSpriteCards({&Get<BaseActionCondition>("cond_mineral_3"),
                                &Get<BaseActionCondition>("cond_holds_mineral"), nullptr, nullptr});
    EXPECT_TRUE(_view.Cards.Card(2).Interactable());
    EXPECT_TRUE(_view.Cards.Card(3).Interactable());
    // The card's condition is the combined one, so the reservation has to reach the resource
    // condition inside it.
    _view.Pick(3);
    // 4 - 3 reserved would leave 1, but the switch gives the 3 back first.
    EXPECT_EQ(Store().GetGameResourceById("resource_mineral")->PlannedUse(), 3);
    // The cards are tested again while 3 are reserved; the other option must stay open because
    // picking it would release them.
    _view.Cards.RefreshCardsController();
    EXPECT_TRUE(_view.Cards.Card(2).Interactable());
    _view.Pick(2);
    // Switching gives 3 back and takes 3 again. A planned use of 6 would mean that the first card
    // was not deselected.
    EXPECT_EQ(Store().GetGameResourceById("resource_mineral")->PlannedUse(), 3);
}

TEST_F(ChoiceKindNodesTest, DecisionTextsAreEmptyWhileUnset) {
    EXPECT_EQ(PlayerSpriteDecision().ToString(), "");
    EXPECT_EQ(PlayerResourceDecision().ToString(), "");
    // The character decision is the exception here: unset, it answers with its type name instead
    // of an empty text.
    EXPECT_EQ(PlayerCharacterDecision().ToString(), "PlayerCharacterDecision");
    PlayerAttributeDecision attribute;
    attribute.SetResult(&Get<CharacterAttribute>("attribute_wits"));
    // A set attribute is shown by its term, not by the asset's guid; a resource below is shown by
    // its name with the amount in brackets.
    EXPECT_EQ(attribute.ToString(), "ATTRIBUTE_WITS");
    PlayerResourceDecision resource;
    resource.Result = GameResource(&Get<Resource>("res_chemical"), 2);
    EXPECT_EQ(resource.ToString(), "Chemicals (2)");
}

} // namespace quelvar::testing
