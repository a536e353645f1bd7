/*
 * Exercises the row of four choice cards: how options are laid out, which cards can be picked, and
 * how picking and resetting move reservations on resources, items and crew. The fixture connects
 * the controller to game content and to a SurvivalData record, and collects the positions it
 * reports. No controller exists until a test calls Make; the usual path is then to set cards, pick
 * one, and accept or reset. The reset has to give back what the picked card still holds, and
 * nothing that others have reserved.
 */
#include "survival/crew/SurvivalContent.h"

#include "station/cards/ChoiceCardsController.h"
#include "survival/crew/Character.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

class ChoiceCardsTest : public SurvivalContentTest {
protected:
    ChoiceCardsTest() {
        Store().SetResource(Power(), 5);
        _links.Data = &_data;
        _links.Resources = &Store();
        _links.RecordDaysChoice = platform::Delegate<void(int32_t)>::Bind<&ChoiceCardsTest::Record>(*this);
    }
    void Record(int32_t position) { recorded.push_back(position); }

    PlayerResources& Store() const { return Get<PlayerResources>("player_resources"); }
    Resource& Power() const { return Get<Resource>("res_power"); }
    Resource& Mineral() const { return Get<Resource>("res_mineral"); }
    // Total planned use of the resource, whoever planned it, so a test can tell a card's share
    // from another screen's.
    int Reserved() const { return Store().GetGameResourceById("resource_power")->PlannedUse(); }

    std::vector<EPlayerChoice> Kinds() {
        std::vector<EPlayerChoice> kinds;
        for (int32_t p = 0; p < 4; ++p)
            kinds.push_back(cards().Card(p).GetChoiceType());
        return kinds;
    }
    ChoiceCardsController& cards() { return *_cards; }

    SurvivalData _data;
    ChoiceCardsLinks _links;
    std::vector<int32_t> recorded;
    std::unique_ptr<ChoiceCardsController> _cards = nullptr;
    // Replaces any earlier controller, which lets a looping test begin each round with fresh
    // cards.
    void Make() { _cards = std::make_unique<ChoiceCardsController>(_links); }
};

using K = EPlayerChoice;

TEST_F(ChoiceCardsTest, IdsRunBackwardsAndYesNoTakesTheLastTwoPositions) {
    Make();
    for (int32_t p = 0; p < 4; ++p)
        EXPECT_EQ(cards().Card(p).GetCardId(), 3 - p);
    cards().SetYesNoCards(std::nullopt, std::nullopt);
    // Yes sits at position 2 and No at position 3; the first two stay disabled, hence the count of
    // 2.
    EXPECT_EQ(Kinds(), (std::vector{K::NONE, K::NONE, K::YES, K::NO}));
    EXPECT_EQ(cards().CurrentAmountOfEnabledCards(), 2);
    EXPECT_FALSE(cards().AcceptInteractable());
    EXPECT_FALSE(cards().Card(0).Enabled());
}

TEST_F(ChoiceCardsTest, AcceptRefusesOnlyWhenCardsAreOfferedAndNonePicked) {
    Make();
    cards().SetYesNoCards(std::nullopt, std::nullopt);
    EXPECT_FALSE(cards().AcceptChoice());
    // A refused accept must leave the day unresolved.
    EXPECT_FALSE(_data.DailyEventResolved);

    cards().SetCurrentChoice(cards().Card(2));
    EXPECT_TRUE(cards().AcceptChoice());
    EXPECT_TRUE(_data.DailyEventResolved);
    // Reopening and picking again records the new position in place of the old.
    cards().SetCurrentChoice(cards().Card(3));
    EXPECT_TRUE(cards().AcceptChoice());
    // Record only appends, so both reports show here: each accept sends the position picked at
    // that moment.
    EXPECT_EQ(recorded, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(cards().GetPlayerChoice()->GetChoiceType(), K::NO);
    EXPECT_TRUE(cards().Card(2).Visible()) << "the released card returns to the row";
    EXPECT_FALSE(cards().Card(3).Visible());

    // The reset takes back the resolved flag and clears the cards, so the next accept has nothing
    // to insist on.
    cards().ResetCardsController();
    EXPECT_FALSE(_data.DailyEventResolved);
    EXPECT_TRUE(cards().AcceptChoice()) << "a day without cards is resolved by closing";
    EXPECT_EQ(recorded.size(), 2u) << "no card, nothing recorded";
}

TEST_F(ChoiceCardsTest, SameResourceCardIsTestedAgainstWhatThePickedCardFrees) {
    Make();
    const GameResource three(&Power(), 3), four(&Power(), 4), mineral(&Mineral(), 1);
    // The leading true gives the last position to a no-choice card, leaving three for the
    // resources.
    cards().SetResourceCards(true, &three, &four, &mineral, std::nullopt);
    EXPECT_EQ(Kinds(), (std::vector{K::RESOURCE, K::RESOURCE, K::RESOURCE, K::NO_CHOICE}));
    EXPECT_EQ(cards().CurrentAmountOfEnabledCards(), 4);

    // Picking reserves 3 of the 5 in stock, so 2 are left.
    cards().SetCurrentChoice(cards().Card(0));
    EXPECT_EQ(Reserved(), 3);
    cards().RefreshCardsController();
    EXPECT_TRUE(cards().Card(1).Interactable()) << "4 - 3 more of the 2 left fits";
    EXPECT_TRUE(cards().Card(0).Interactable()) << "the picked card counts its own 3 as free";
    // Lowering the stock does not touch the reservation: 3 in stock less 3 reserved leaves 0,
    // while card 1 needs one more.
    Store().SetResource(Power(), 3);
    cards().RefreshCardsController();
    EXPECT_FALSE(cards().Card(1).Interactable()) << "1 more of none left does not";
    Store().SetResource(Power(), 5);

    // In the opposite order 3 + 4 = 7 would be asked of a stock of 5.
    cards().SetCurrentChoice(cards().Card(1));
    EXPECT_EQ(Reserved(), 4) << "the first card's 3 released before the full 4 is reserved";
    // The no-choice card reserves nothing, so picking it only releases.
    cards().SetCurrentChoice(cards().Card(3));
    EXPECT_EQ(Reserved(), 0);
}

TEST_F(ChoiceCardsTest, NightlyResetReleasesAnUnspentReservationOnce) {
    Make();
    const GameResource three(&Power(), 3);
    cards().SetResourceCards(true, &three, nullptr, nullptr, std::nullopt);
    // A resource card keeps its own position and leaves gaps after it, unlike item and character
    // cards, which close up towards the end.
    EXPECT_EQ(Kinds(), (std::vector{K::RESOURCE, K::NONE, K::NONE, K::NO_CHOICE}));
    ChoiceCardController& card = cards().Card(0);
    cards().SetCurrentChoice(card);
    // Brings the plan to 3 + 1 = 4. The reset must subtract the card's 3, not clear the whole
    // plan, or this 1 would be lost.
    Store().Lock(GameResource(&Power(), 1)); // another screen's plan
    EXPECT_EQ(Reserved(), 4);

    cards().ResetCardsController();
    EXPECT_EQ(Reserved(), 1);
    EXPECT_EQ(card.GetChoiceType(), K::NONE) << "the kept card reads NONE after the reset";
    EXPECT_EQ(card.GetResourceValue().Amount, 3) << "and keeps its value";
    // The card still carries its value of 3, so a reset that went by the value alone would release
    // it again.
    cards().ResetCardsController();
    EXPECT_EQ(Reserved(), 1) << "never released twice";

    cards().SetResourceCards(true, &three, nullptr, nullptr, std::nullopt);
    cards().SetCurrentChoice(cards().Card(0));
    // The plan is again 1 + 3 = 4. Once marked as spent, the card no longer owns its 3, and the
    // reset leaves the total alone.
    cards().Card(0).MarkResourceSpent();
    cards().ResetCardsController();
    EXPECT_EQ(Reserved(), 4) << "a spent amount is not given back";
}

// A picked consumable card holds one unit; its use takes the item's ratio of it, and the night
// frees what is left, whatever the ratio, so the rations' share alone stays planned.
TEST_F(ChoiceCardsTest, AUsedConsumableCardLeavesOnlyTheRationsPlanned) {
    for (const char* guid : {"asset_soup", "asset_broth"}) {
        SCOPED_TRACE(guid);
        auto& consumable = Get<ConsumableRemedium>(guid);
        consumable.ResetData();
        consumable.RuntimeData().SetPlannedConsumption(1.0f); // the rations' share
        Make();
        cards().SetItemCards({nullptr, nullptr, nullptr, &consumable}, false, std::nullopt);
        cards().SetCurrentChoice(cards().Card(3));
        // One for the rations plus one for the picked card.
        EXPECT_FLOAT_EQ(consumable.RuntimeData().PlannedConsumption(), 2.0f);
        consumable.Use();
        // With a ratio of 0.5, for example, use would bring 2.0 to 1.5 and the reset would free
        // the other 0.5, ending at the rations' 1.0.
        cards().ResetCardsController();
        EXPECT_FLOAT_EQ(consumable.RuntimeData().PlannedConsumption(), 1.0f);
    }
}

TEST_F(ChoiceCardsTest, FillingTakesTheHighestOptionFirstFromTheLastCard) {
    Make();
    IItem* a = &Get<IItem>("asset_knife");
    IItem* b = &Get<IItem>("asset_soup");
    // Position 3 goes to the no-choice card, so b, the higher option, takes card 2 and a takes
    // card 1.
    cards().SetItemCards({a, b, nullptr, nullptr}, true, std::nullopt);
    EXPECT_EQ(Kinds(), (std::vector{K::NONE, K::ITEM, K::ITEM, K::NO_CHOICE}));
    EXPECT_EQ(&cards().Card(1).GetItemValue(), a);
    EXPECT_EQ(&cards().Card(2).GetItemValue(), b);
    EXPECT_EQ(cards().CurrentAmountOfEnabledCards(), 3);

    // No no-choice card here, so Bo starts at card 3 and Ada follows at card 2 despite the gap
    // between them. Card 1 loses the item it had.
    cards().SetCharacterCards({nullptr, &Ada(), nullptr, &Bo()});
    EXPECT_EQ(Kinds(), (std::vector{K::NONE, K::NONE, K::CHARACTER, K::CHARACTER}));
    EXPECT_EQ(&cards().Card(2).GetCharacterValue(), &Ada());
    EXPECT_EQ(&cards().Card(3).GetCharacterValue(), &Bo());

    // Picking a character locks them, and the reset makes them free to be locked again.
    cards().SetCurrentChoice(cards().Card(3));
    EXPECT_FALSE(Bo().CanLock());
    cards().ResetCardsController();
    EXPECT_TRUE(Bo().CanLock());

    // The same card offers an item the next day; Bo, planned elsewhere meanwhile, stays reserved.
    Bo().Lock();
    cards().SetItemCards({nullptr, nullptr, nullptr, a}, false, std::nullopt);
    EXPECT_EQ(&cards().Card(3).GetItemValue(), a);
    cards().SetCurrentChoice(cards().Card(3));
    // The card offered Bo earlier, so the reset must go by what it offers now; releasing the old
    // character would undo a lock that belongs to someone else.
    cards().ResetCardsController();
    EXPECT_FALSE(Bo().CanLock());

    // With no sprite at all the row stays empty, without even a no-choice card, and a warning is
    // logged.
    cards().SetSpriteCards({nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(Kinds(), (std::vector{K::NONE, K::NONE, K::NONE, K::NONE}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "You're not setting any sprite choice in Choose Sprite type event."));
}

TEST_F(ChoiceCardsTest, WrongFormsAndWrongReadsNameTheKind) {
    Make();
    auto& card = cards().Card(0);
    const std::vector<std::pair<K, std::string>> forms{
        {K::ATTRIBUTE, "You should use SetCurrentChoice(CharacterAttribute characterAttribute) method."},
        {K::ITEM, "You should use SetCurrentChoice(Item item) method."},
        {K::CHARACTER, "You should use SetCurrentChoice(Character character) method."},
        {K::RESOURCE, "You should use SetCurrentChoice(GameResource resource) method."},
    };
    for (const auto& [kind, text] : forms) {
        try {
            // This form takes a kind without a value, so each kind that needs one must throw and
            // name the form to use. The failure below is reached only if nothing was thrown.
            card.SetCurrentChoiceType(kind);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), text);
        }
    }
    // The inner catch checks the message and then rethrows, because EXPECT_THROW has to see the
    // exception itself.
    EXPECT_THROW(
        {
            try {
                (void)card.GetItemValue();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "This choice item is null. Are you sure this card is ITEM type?");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW((void)card.GetResourceValue(), std::runtime_error);
    EXPECT_THROW((void)card.GetCharacterValue(), std::runtime_error);
    EXPECT_THROW((void)card.GetAttributeValue(), std::runtime_error);
}

} // namespace
