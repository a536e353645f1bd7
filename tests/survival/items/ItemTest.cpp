/*
 * Follows single items through wear, damage, loss, levels, reservations and saving, using three
 * kinds that react differently. The knife loses durability in steps, the soup is an amount that
 * can be partly planned, and the medkit is gone after one use. The tests call the item directly
 * and read the result from its runtime data. Within a test the steps build on each other, so
 * changing one number shifts the expected values after it.
 */
#include "survival/crew/SurvivalContent.h"

#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/Remedium.h"
#include "survival/items/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;

namespace {

class ItemTest : public SurvivalContentTest {
protected:
    Item& Knife() const { return Get<Item>("asset_knife"); }
    ConsumableRemedium& Soup() const { return Get<ConsumableRemedium>("asset_soup"); }
    Remedium& Medkit() const { return Get<Remedium>("asset_medkit"); }
};

// intact: available with durability above 0; damaged: durability 0; lost: unavailable.
void ExpectCondition(const Item& item, bool available, bool damaged, int durability) {
    // The three values are checked separately because they do not determine each other: a lost
    // knife can be damaged or not, depending on how it was lost.
    EXPECT_EQ(item.RuntimeData().IsAvailable(), available);
    EXPECT_EQ(item.IsDamaged(), damaged);
    EXPECT_EQ(item.Durability(), durability);
}

TEST_F(ItemTest, WearDamagesAnIntactItemAndLosesADamagedOne) {
    auto& knife = Knife();
    ExpectCondition(knife, true, false, 3);
    // From 3, UseItem(2) leaves 1 and Use takes the last one. At 0 the knife is damaged but still
    // owned.
    knife.UseItem(2);
    knife.Use();
    ExpectCondition(knife, true, true, 0);
    // Wear on a damaged knife goes below 0 to -1, which loses it and clears the damaged flag.
    knife.Use();
    ExpectCondition(knife, false, false, -1);

    knife.Add();
    ExpectCondition(knife, true, false, 3);
    // More wear than is left stops at 0, since 3 - 7 would be -4. One use, however hard, damages
    // an intact knife but does not lose it.
    knife.UseItem(7);
    ExpectCondition(knife, true, true, 0);
}

TEST_F(ItemTest, SetDamageDamagesThenLosesAndKeepsTheFlag) {
    auto& knife = Knife();
    knife.SetDamage();
    ExpectCondition(knife, true, true, 0);
    EXPECT_FALSE(knife.IsUpgradable());
    // A second damage loses the knife, yet the flag stays set and the durability stays at 0,
    // unlike loss through wear, which ends at -1 without the flag.
    knife.SetDamage();
    ExpectCondition(knife, false, true, 0);

    knife.Add();
    knife.SetDamage();
    // Repair works on the damaged, still owned knife: the flag goes and the durability returns to
    // 3.
    knife.Repair();
    ExpectCondition(knife, true, false, 3);
}

TEST_F(ItemTest, AddingRestoresTheStartingDurabilityOrTheWholeStartingState) {
    auto& knife = Knife();
    // The levels give durabilities of 3, 5 and 8, so two upgrades from level 1 reach 8 and the
    // highest level.
    knife.Upgrade();
    knife.Upgrade();
    EXPECT_EQ(knife.Durability(), 8);
    EXPECT_TRUE(knife.IsMaxLevel());
    EXPECT_FALSE(knife.IsUpgradable());
    // Leaves 8 - 6 = 2, so that the 3 after Add must come from the item's starting value.
    knife.UseItem(6);
    knife.Add();
    EXPECT_EQ(knife.RuntimeData().Level(), 3);
    EXPECT_EQ(knife.Durability(), 3) << "the starting durability, not the level's";

    knife.Lock();
    knife.RuntimeData().SetIsOnExpedition(true);
    // Adding a knife that is owned only refills durability. After a removal it resets the whole
    // state, so the level, lock and expedition flag set above are gone.
    knife.Remove();
    knife.Add();
    EXPECT_EQ(knife.RuntimeData().Level(), 1);
    EXPECT_FALSE(knife.RuntimeData().Lock());
    EXPECT_FALSE(knife.RuntimeData().IsOnExpedition());
    EXPECT_TRUE(knife.IsLockable());
}

TEST_F(ItemTest, DowngradingStopsAtLevelOneAndOnlyLowersDurabilityAboveTheLevel) {
    auto& knife = Knife();
    knife.Downgrade();
    EXPECT_EQ(knife.RuntimeData().Level(), 1);
    Medkit().Downgrade();
    EXPECT_EQ(Medkit().RuntimeData().Level(), 1);

    knife.Upgrade();
    knife.Upgrade();
    // From level 3 to 2 the durability 8 is above the level's 5 and is cut to 5.
    knife.Downgrade();
    EXPECT_EQ(knife.Durability(), 5);
    knife.Upgrade();
    // Back at level 3 with 8, wear of 5 leaves 3. The downgrade to level 2 allows up to 5 and
    // therefore changes nothing.
    knife.UseItem(5);
    knife.Downgrade();
    EXPECT_EQ(knife.Durability(), 3) << "already below the level-2 value";
}

TEST_F(ItemTest, CostsComeFromTheCurrentLevelAndRecyclingLastsAsLongAsAtLevelOne) {
    auto& knife = Knife();
    EXPECT_EQ(knife.GetCreateCost().MaxDays, 2);
    ASSERT_EQ(knife.GetCreateCost().Resources.size(), 1u);
    EXPECT_EQ(knife.GetCreateCost().Resources[0].Resource->ID(), "resource_mineral");
    knife.Upgrade();
    EXPECT_EQ(knife.GetUpgradeCostForCurrentLevel().MaxDays, 3);
    // At level 2 the upgrade takes up to 3 days, but recycling keeps the 2 days of level 1 as both
    // its minimum and maximum.
    const auto recycling = knife.GetRecyclingCostForCurrentLevel();
    EXPECT_EQ(recycling.MinDays, 2);
    EXPECT_EQ(recycling.MaxDays, 2);
    // Asked a second time to show that the first call left the authored costs unchanged.
    EXPECT_EQ(knife.GetRecyclingCostForCurrentLevel().MaxDays, 2);
    EXPECT_EQ(knife.BaseWeight(), 5);

    EXPECT_THROW(Medkit().BaseWeight(), platform::EngineException);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No weights defined for item "));
}

TEST_F(ItemTest, ALevelPastTheAuthoredListsFailsNamingTheItemAndLevel) {
    auto& knife = Knife();
    std::string message;
    try {
        // Upgrade does not stop at the highest level by itself, so the loop runs past the authored
        // lists. Either call may be the first to find no entry, and the checks leave the name of
        // the list open.
        for (int i = 0; i < 20; ++i) {
            knife.Upgrade();
            knife.GetUpgradeCostForCurrentLevel();
        }
    } catch (const platform::EngineException& error) {
        message = error.what();
    }
    EXPECT_THAT(message, ::testing::HasSubstr("asset_knife has no "));
    EXPECT_THAT(message, ::testing::HasSubstr(" entry for level "));
}

TEST_F(ItemTest, ConsumablesNeverRemoveThePlannedPart) {
    auto& soup = Soup();
    ASSERT_FLOAT_EQ(soup.RuntimeData().Amount(), 2.5f);
    // Planning 2.0 of 2.5 leaves 0.5 free. IsLockable asks for a whole unit, CanLock for the given
    // amount.
    soup.Lock(2.0f);
    EXPECT_FALSE(soup.IsLockable()) << "0.5 free is less than a whole unit";
    EXPECT_TRUE(soup.CanLock(0.5f));
    // Three units are asked for, but only the free 0.5 goes; the planned 2.0 stays untouched.
    EXPECT_FLOAT_EQ(soup.RemoveAndGetRemovedAmount(3.0f), 0.5f);
    EXPECT_FLOAT_EQ(soup.RuntimeData().Amount(), 2.0f);

    soup.Unlock(0.5f);
    // The first release lowers the plan to 1.5. The second asks for 2.0, more than is planned, and
    // is dropped as a whole instead of being cut to fit.
    soup.Unlock(2.0f);
    EXPECT_FLOAT_EQ(soup.RuntimeData().PlannedConsumption(), 1.5f) << "a release above the plan is ignored";
    // Consumes the plan: 2.0 - 1.5 = 0.5 remains and the plan returns to 0.
    soup.SetAmountBasedOnPlannedConsumption();
    EXPECT_FLOAT_EQ(soup.RuntimeData().Amount(), 0.5f);
    EXPECT_FLOAT_EQ(soup.RuntimeData().PlannedConsumption(), 0.0f);
    EXPECT_TRUE(soup.RuntimeData().IsAvailable());

    soup.Remove();
    EXPECT_FLOAT_EQ(soup.RuntimeData().Amount(), 0.0f);
    EXPECT_FALSE(soup.RuntimeData().IsAvailable());
    soup.Use();
    EXPECT_FLOAT_EQ(soup.RuntimeData().Amount(), -1.0f) << "use has no lower bound";

    // Starts from -1. The two additions would make 15, but the amount stops at the maximum of 10.
    soup.Add(12.0f);
    soup.Add(4.0f);
    EXPECT_FLOAT_EQ(soup.RuntimeData().Amount(), 10.0f);
}

TEST_F(ItemTest, ConsumablesRefuseWhatOnlyLevelledOrOwnedItemsDo) {
    auto& soup = Soup();
    EXPECT_THROW(soup.Upgrade(), platform::EngineException);
    EXPECT_THROW(soup.Downgrade(), platform::EngineException);
    // Whether a consumable is available follows from its amount, so setting it by hand is refused.
    EXPECT_THROW(soup.RuntimeData().SetIsAvailable(true), platform::EngineException);
    EXPECT_FALSE(soup.IsUpgradable());
    EXPECT_EQ(soup.RuntimeData().Level(), 1);
}

TEST_F(ItemTest, RemediesAreUsedUpAtOnceAndComeBackFresh) {
    auto& medkit = Medkit();
    EXPECT_TRUE(medkit.IsUpgradable());
    medkit.Upgrade();
    EXPECT_FLOAT_EQ(medkit.GetInfluencesForCurrentLevel().Influences()[0].Value(), 0.2f);
    medkit.Use();
    EXPECT_FALSE(medkit.RuntimeData().IsAvailable());
    // Upgrading needs an owned medkit, so a used one refuses whatever its level. Adding it again
    // starts at level 1, not at the level 2 it had.
    EXPECT_FALSE(medkit.IsUpgradable());
    medkit.Add();
    EXPECT_EQ(medkit.RuntimeData().Level(), 1);
}

TEST_F(ItemTest, RecordsHoldTheRunStateAndKindsReadThemBackDifferently) {
    Knife().UseItem(1);
    EXPECT_EQ(Knife().Serialize(), R"({"_level":1,"_isAvailable":true,"_lock":false,"_isOnExpedition":false,)"
                                   R"("_isEnabled":true,"_durability":2,"_isDamaged":false})");
    Soup().Lock(1.5f);
    // The record holds _isAvailable as false although 2.5 units are there: for consumables the
    // stored flag does not carry the availability.
    EXPECT_EQ(Soup().Serialize(), R"({"_level":1,"_isAvailable":false,"_lock":false,"_isOnExpedition":false,)"
                                  R"("_isEnabled":true,"_amount":2.5,"_plannedConsumption":1.5})");

    // Durable items and remedies keep what a record leaves out; consumables start afresh.
    Knife().Deserialize(R"({"_durability":1})");
    EXPECT_EQ(Knife().Durability(), 1);
    EXPECT_TRUE(Knife().RuntimeData().IsAvailable());
    // The record names only the amount, so the plan of 1.5 made above falls back to 0. The knife,
    // by contrast, kept its availability.
    Soup().Deserialize(R"({"_amount":4})");
    EXPECT_FLOAT_EQ(Soup().RuntimeData().Amount(), 4.0f);
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 0.0f);
    Medkit().Deserialize(R"({"_lock":true})");
    EXPECT_TRUE(Medkit().RuntimeData().IsAvailable());
    EXPECT_FALSE(Medkit().IsLockable());
}

TEST_F(ItemTest, ItemsAnswerOnlyTheirName) {
    EXPECT_EQ(Knife().GetParameterValue("ITEM_NAME"), "Knife");
    EXPECT_EQ(Knife().GetParameterValue("ITEM_NAME_PLURAL"), std::nullopt);
    // The item has to be registered before the lookup, since the text takes the item's name from
    // it. It is taken off again afterwards because the localization is shared through Instance().
    Knife().RegisterToLocalization();
    EXPECT_EQ(platform::Localization::Instance().GetTranslation("ITEM_LINE"), "You found a Knife");
    Knife().UnregisterFromLocalization();
}

} // namespace
