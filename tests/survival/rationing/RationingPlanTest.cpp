/*
 * Checks the daytime side of rationing, where a plan is made and changed but nothing is consumed
 * yet. The first test works on the data object alone; the others go through the manager, which
 * also reserves consumable stock, locks remedies and notifies listeners. CharacterRationed is a
 * toggle, so calling it again for the same member and item takes the ration back. Members are
 * addressed by their index in the crew, but a ration is kept for the member itself.
 */
#include "survival/rationing/RationingFixture.h"

#include "survival/items/Item.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

using RationingPlanTest = RationingTest;

TEST_F(RationingPlanTest, TheDataKeepsOneRationPerMemberAndItemAndRefusesOtherKinds) {
    rationingData.RationItemForCharacter(Ada(), Soup());
    // A repeated pair is dropped without an error, so four calls leave three rations.
    rationingData.RationItemForCharacter(Ada(), Soup());
    rationingData.RationItemForCharacter(Bo(), Soup());
    rationingData.RationItemForCharacter(Bo(), Medkit());
    EXPECT_EQ(rationingData.Rations().size(), 3u);
    // Rations keep the order in which they were made, and other tests compare whole lists on that
    // basis.
    EXPECT_EQ(rationingData.Rations()[2], (Ration{&Bo(), &Medkit()}));
    EXPECT_FLOAT_EQ(rationingData.GetPlannedConsumptionForRationingOnly("item_soup"), 2.0f);
    EXPECT_TRUE(rationingData.IsItemRationedForAnyone("item_medkit"));

    // Written out instead of EXPECT_THROW because the text of the exception is checked too.
    try {
        rationingData.RationItemForCharacter(Cy(), Get<Item>("asset_knife"));
        FAIL() << "a durable item was rationed";
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "Cannot ration an IItem that isn't a Remedium nor ConsumableRemedium");
    }
    // The refused item must not leave an entry behind.
    EXPECT_EQ(rationingData.Rations().size(), 3u);

    rationingData.UnrationItemFromCharacter(Ada(), "item_soup");
    // Taking back a ration that is already gone does nothing, unlike the manager's toggle, which
    // would give it again.
    rationingData.UnrationItemFromCharacter(Ada(), "item_soup");
    EXPECT_FALSE(rationingData.IsItemRationedForCharacter(Ada(), "item_soup"));
    EXPECT_TRUE(rationingData.IsItemRationedForCharacter(Bo(), "item_soup"));
}

TEST_F(RationingPlanTest, RationsReserveTheSoupAndTakingOneBackReleasesItsShare) {
    auto& manager = StartManager({&Ada(), &Bo(), &Cy()});
    Soup().RuntimeData().SetAmount(3);
    manager.CharacterRationed(0, Soup());
    manager.CharacterRationed(1, Soup());
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 2.0f);
    EXPECT_TRUE(manager.IsItemAvailableForRationing(&Soup())) << "1 <= 3 - 2";
    EXPECT_TRUE(manager.IsThereEnoughRations(Soup()));

    // The second call for Bo takes his ration back, which releases one portion: 2 - 1 = 1.
    manager.CharacterRationed(1, Soup());
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 1.0f);
    EXPECT_FALSE(manager.IsItemRationedForCharacter(Soup(), Bo()));
    EXPECT_TRUE(manager.IsItemRationedForCharacter(Soup(), Ada()));
    // Giving twice and taking back once are three changes, each notified once.
    EXPECT_EQ(changes, 3);
}

TEST_F(RationingPlanTest, AFractionalStockRunsOutBeforeTheSecondMember) {
    auto& manager = StartManager({&Ada(), &Bo()});
    Soup().RuntimeData().SetAmount(1.5f);
    manager.CharacterRationed(0, Soup());
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 1.0f);
    // A portion is given whole or not at all: 1.5 - 1 leaves 0.5, which is less than one.
    EXPECT_FALSE(manager.IsItemAvailableForRationing(&Soup())) << "1 > 0.5";
    EXPECT_FALSE(manager.IsThereEnoughRations(Soup()));
    EXPECT_FALSE(manager.AreAllEligibleCharactersRationed(Soup()));

    // A toggle past the stock is the caller's mistake; the plan still never exceeds the amount.
    manager.CharacterRationed(1, Soup());
    // 1 + 1 would be 2, so the reservation is cut to the stock of 1.5.
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 1.5f);
}

TEST_F(RationingPlanTest, ARemedyIsLockedWhileRationedAndOnlyTheKindsCanBeAvailable) {
    auto& manager = StartManager({&Ada(), &Bo()});
    Medkit().RuntimeData().SetIsAvailable(true);
    EXPECT_TRUE(manager.IsItemAvailableForRationing(&Medkit()));
    EXPECT_FALSE(manager.IsItemAvailableForRationing(nullptr));
    EXPECT_FALSE(manager.IsItemAvailableForRationing(&Get<Item>("asset_knife")));
    EXPECT_FALSE(manager.IsThereEnoughRations(Medkit())) << "only consumables have rations to count";

    // A remedy is one object rather than an amount, so a single ration is enough to make it
    // unavailable.
    manager.CharacterRationed(0, Medkit());
    EXPECT_FALSE(Medkit().IsLockable());
    EXPECT_FALSE(manager.IsItemAvailableForRationing(&Medkit()));
    manager.CharacterRationed(0, Medkit());
    EXPECT_TRUE(Medkit().IsLockable());
}

TEST_F(RationingPlanTest, StatusesDecideWhoIsEligible) {
    auto& manager = StartManager({&Ada(), &Bo(), &Cy()});
    Bo().RuntimeData().AddStatus(&Status("status_onexpedition"));
    Cy().RuntimeData().AddStatus(&Status("status_allergic"));

    EXPECT_TRUE(manager.CanItemBeRationedToCharacter(Soup(), 0));
    EXPECT_FALSE(manager.CanItemBeRationedToCharacter(Soup(), 1)) << "away members get nothing";
    EXPECT_TRUE(manager.CanItemBeRationedToCharacter(Soup(), 2));
    EXPECT_FALSE(manager.CanItemBeRationedToCharacter(Medkit(), 2)) << "the allergy disallows the medkit";
    EXPECT_FALSE(manager.CanItemBeRationedToCharacter(Soup(), 3)) << "no member at that index";
    EXPECT_TRUE(manager.IsStatusNeededToRationItemToCharacter(Soup(), 2));
    EXPECT_FALSE(manager.IsStatusNeededToRationItemToCharacter(Soup(), 0));
    // Ada and Cy may have soup, since Bo is away. Only Ada may have the medkit, because the
    // allergy rules Cy out as well.
    EXPECT_EQ(manager.GetEligibleCharacterCountForRation(Soup()), 2);
    EXPECT_EQ(manager.GetEligibleCharacterCountForRation(Medkit()), 1);

    Soup().RuntimeData().SetAmount(5);
    manager.RationAllCharacters(Soup());
    EXPECT_FALSE(manager.IsItemRationedForCharacter(Soup(), Bo()));
    EXPECT_EQ(manager.GetEligibleCharacterRationedCount(Soup()), 2);
    EXPECT_TRUE(manager.AreAllEligibleCharactersRationed(Soup()));
    // Two of five portions are reserved, so three remain to give.
    EXPECT_TRUE(manager.IsThereEnoughRations(Soup()));
}

TEST_F(RationingPlanTest, GivingToAllStopsWhenTheStockRunsOutAndTakingFromAllReleasesIt) {
    auto& manager = StartManager({&Ada(), &Bo(), &Cy()});
    Soup().RuntimeData().SetAmount(2);
    manager.RationAllCharacters(Soup());
    // Members are served in crew order until nothing is left: 2 portions go to Ada and Bo, and Cy
    // goes without.
    EXPECT_EQ(rationingData.Rations(), (std::vector<Ration>{{&Ada(), &Soup()}, {&Bo(), &Soup()}}));
    EXPECT_EQ(changes, 3) << "one per ration, then one more";
    EXPECT_FALSE(manager.IsThereEnoughRations(Soup()));

    manager.UnrationAllCharacters(Soup());
    EXPECT_TRUE(rationingData.Rations().empty());
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 0.0f);
    // The 3 from giving, one for each of the two rations taken back and one more at the end make
    // 6.
    EXPECT_EQ(changes, 6);
}

TEST_F(RationingPlanTest, ARationStaysWithItsMemberWhenAnEarlierMemberLeaves) {
    auto& manager = StartManager({&Ada(), &Bo()});
    Medkit().RuntimeData().SetIsAvailable(true);
    manager.CharacterRationed(1, Soup());
    manager.CharacterRationed(0, Medkit());
    // The medkit is already planned for Ada, and the manager still adds this ration. A caller that
    // wants one user per remedy asks IsItemAvailableForRationing first.
    manager.CharacterRationed(1, Medkit());
    EXPECT_EQ(manager.GetRationListForCharacter(Bo()),
              (std::vector<Ration>{{&Bo(), &Soup()}, {&Bo(), &Medkit()}}));

    Crew().RemoveCharFromList(&Ada());
    EXPECT_EQ(manager.GetRationListForCharacter(Bo()),
              (std::vector<Ration>{{&Bo(), &Soup()}, {&Bo(), &Medkit()}}));
    // Leaving the crew does not remove the ration from the plan; it stays listed under Ada,
    // outside the reach of any index.
    EXPECT_EQ(manager.GetRationListForCharacter(Ada()), (std::vector<Ration>{{&Ada(), &Medkit()}}));
    EXPECT_TRUE(manager.IsItemRationedForCharacter(Soup(), Bo()));
    EXPECT_TRUE(manager.CanItemBeRationedToCharacter(Soup(), 0)) << "index 0 is Bo now";
}

TEST_F(RationingPlanTest, AnIndexWithoutAMemberRationsNothing) {
    auto& manager = StartManager({&Ada()});
    // With one member only index 0 is valid, so this is the first index past the end. It has to be
    // turned down before any stock is reserved.
    manager.CharacterRationed(1, Soup());
    EXPECT_TRUE(rationingData.Rations().empty());
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 0.0f);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, "No crew member at index 1 to ration item_soup to"));
}

} // namespace
