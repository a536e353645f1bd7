/*
 * Covers the player's store of resources and the item list beside it. Amounts move between 0 and
 * 999, and a reservation sets part of an amount aside without removing it. Saving writes ids and
 * amounts, and loading resolves the ids again. The tests start from 990 chemicals, 4 minerals and
 * 10 power, and the expected numbers follow from those. The item list is tested in the same way,
 * with item ids as its saved form.
 */
#include "survival/crew/SurvivalContent.h"

#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Remedium.h"
#include "survival/items/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;
using platform::EngineException;
using platform::LogLevel;
using ::testing::ElementsAre;

namespace {

class PlayerResourcesTest : public SurvivalContentTest {
protected:
    PlayerResources& Store() const { return Get<PlayerResources>("player_resources"); }
    Resource& Chemical() const { return Get<Resource>("res_chemical"); }
    Resource& Mineral() const { return Get<Resource>("res_mineral"); }
    Resource& Power() const { return Get<Resource>("res_power"); }
    ItemList& Items() const { return Get<ItemList>("item_list"); }
};

TEST_F(PlayerResourcesTest, AddingStopsAtTheMaximumAndReportsWhatWasAdded) {
    auto& store = Store();
    // 990 + 20 would pass the maximum of 999, so only 9 are added and the return value says so.
    EXPECT_EQ(store.AddResource(Chemical(), 20), 9);
    EXPECT_EQ(store.GetResourceValue(Chemical()), 999);
    EXPECT_EQ(store.AddResource(Mineral(), 20), 20);

    // The store holds 4 + 20 = 24 minerals. Removing 30 ends at 0 and not below.
    store.RemoveResource(Mineral(), 30);
    EXPECT_EQ(store.GetResourceValue(Mineral()), 0);
    store.SetResource(Power(), 4);
    // Reports what was really taken, 4 of the 10 asked for.
    EXPECT_EQ(store.RemoveResourceAndGetRemovedAmount(Power(), 10), 4);
    EXPECT_EQ(store.GetResourceValue(Power()), 0);
    // The overload with a string takes the resource id, not the asset id res_power, and cuts 5000
    // to 999 as well.
    store.SetResource("resource_power", 5000);
    EXPECT_EQ(store.GetResourceValue(Power()), 999);

    // Minerals go from 0 to 3. Power is already at 999, so its extra unit is lost without failing
    // the call.
    store.AddResources({GameResource(&Mineral(), 3), GameResource(&Power(), 1)});
    EXPECT_EQ(store.GetResourceValue(Mineral()), 3);
    EXPECT_EQ(store.GetResourceValue(Power()), 999);
    store.ClearResources();
    EXPECT_EQ(store.GetResourceValue(Chemical()), 0);
}

TEST_F(PlayerResourcesTest, ReservationsOnlyTakeAndReleaseWhatFits) {
    auto& store = Store();
    store.SetResource(Power(), 10);
    store.Lock(GameResource(&Power(), 5));
    // With 5 of 10 reserved only 5 are free, so a request for 6 changes nothing; it is not filled
    // in part.
    store.Lock(GameResource(&Power(), 6));
    EXPECT_EQ(store.GetGameResourceById("resource_power")->PlannedUse(), 5);
    // Releasing more than is reserved is ignored too, and the plan stays at 5.
    store.Unlock(GameResource(&Power(), 6));
    EXPECT_EQ(store.GetGameResourceById("resource_power")->PlannedUse(), 5);
    // The current amount is what is free, 10 - 5, while GetResourceValue further down still
    // reports the full 10.
    EXPECT_EQ(store.GetGameResourceById("resource_power")->CurrentAmount(), 5);

    EXPECT_TRUE(store.CanLock(std::vector<GameResource>{}));
    // One entry that does not fit refuses the whole list, even though the single mineral would be
    // there.
    EXPECT_FALSE(store.CanLock({GameResource(&Power(), 6), GameResource(&Mineral(), 1)}));
    // With true the reservation counts: 6 is more than the 5 free, and nothing is taken. With
    // false the full 10 is used and 4 remain.
    EXPECT_FALSE(store.RemoveResources({GameResource(&Power(), 6)}, true));
    EXPECT_EQ(store.GetResourceValue(Power()), 10);
    EXPECT_TRUE(store.RemoveResources({GameResource(&Power(), 6)}, false));
    EXPECT_EQ(store.GetResourceValue(Power()), 4);
}

TEST_F(PlayerResourcesTest, AResourceTheStoreLacksFailsNamingIt) {
    Resource water;
    // A valid resource that no store entry refers to. Calls that take the object name it "Water"
    // in the message, those that take an id repeat the id.
    water.SetIdentity("Resource", "res_water", "Water");
    auto& store = Store();
    // Runs the action and compares the whole message; an action that returns normally is recorded
    // as a failure.
    const auto expectMissing = [](auto action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "no failure for " << message;
        } catch (const EngineException& error) {
            EXPECT_EQ(error.what(), message);
        }
    };
    expectMissing([&] { store.AddResource(water, 1); }, "There is no Water in the resource list");
    expectMissing([&] { store.SetResource("resource_water", 1); },
                  "There is no resource_water in the resource list");
    expectMissing([&] { store.Lock(GameResource(&water, 1)); }, "There is no Water in the resource list");
    expectMissing([&] { store.GetResourceValue(water); }, "There is no Water in the resource list");
    // Adding a list skips a resource the store lacks, whereas AddResource above throws for it.
    EXPECT_NO_THROW(store.AddResources({GameResource(&water, 3)}));
    // Amounts can be added only within one resource, as the sum keeps a single resource.
    EXPECT_THROW(GameResource(&Power(), 1) + GameResource(&Mineral(), 1), EngineException);
    EXPECT_EQ((GameResource(&Power(), 1) + GameResource(&Power(), 2)).Amount, 3);
    EXPECT_EQ(GameResource(&Chemical(), 7).ToString(), "Chemicals (7)");
}

TEST_F(PlayerResourcesTest, LoadedAmountsAreClampedAndCarryNoReservation) {
    auto& store = Store();
    // The reservation does not show in the record: power is still written as 10, neither reduced
    // to 7 nor listed separately.
    store.Lock(GameResource(&Power(), 3));
    EXPECT_EQ(
        store.Serialize(),
        R"({"ResourceID":["resource_chemical","resource_mineral","resource_power"],"ResourceAmount":[990,4,10]})");

    // The ids come in another order than in the store and leave one out, so amounts must be
    // matched by id and not by position.
    Save().SetLoadedData(R"({player_resources:{"ResourceID":["resource_power","resource_mineral"],)"
                         R"("ResourceAmount":[1200,7]}})");
    Save().ResetGame();
    Save().SendData();
    EXPECT_EQ(store.GetResourceValue(Power()), 999);
    EXPECT_EQ(store.GetResourceValue(Mineral()), 7);
    EXPECT_EQ(store.GetResourceValue(Chemical()), 990) << "absent entries keep their starting amounts";
    EXPECT_EQ(store.GetGameResourceById("resource_power")->PlannedUse(), 0);

    // Two amounts for one id: the second has no resource to belong to, which is reported as an
    // error.
    Save().SetLoadedData(R"({player_resources:{"ResourceID":["resource_power"],"ResourceAmount":[1,2]}})");
    Save().SendData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has more amounts than ids"));
}

TEST_F(PlayerResourcesTest, TheItemListSavesItemIdsAndReadsThemBackThroughTheRegistry) {
    auto& items = Items();
    auto* medkit = &Get<IItem>("asset_medkit");
    EXPECT_THAT(items.Items, ElementsAre(&Get<IItem>("asset_knife"), &Get<IItem>("asset_soup")));
    items.Items.push_back(medkit);
    EXPECT_EQ(items.Serialize(), R"({"ItemsIDs":["item_knife","item_soup","item_medkit"]})");
    EXPECT_EQ(items.GetItemOfId("item_medkit"), medkit);
    EXPECT_EQ(items.GetItemOfId("asset_medkit"), nullptr) << "lists use item ids, not asset ids";
    // Each getter filters by kind. Of the three listed items the knife, the soup and the medkit
    // are each found by exactly one.
    EXPECT_EQ(items.GetItems().size(), 1u);
    EXPECT_EQ(items.GetConsumableRemedies().size(), 1u);
    EXPECT_THAT(items.GetRemedies(), ElementsAre(&Get<Remedium>("asset_medkit")));

    // The loaded list replaces the old one and follows the order of the record, so the medkit
    // comes first.
    Save().SetLoadedData(R"({item_list:{"ItemsIDs":["item_medkit","item_soup"]}})");
    Save().SendData();
    EXPECT_THAT(items.Items, ElementsAre(medkit, &Get<IItem>("asset_soup")));

    // An item of another content version costs only its own entry.
    Save().SetLoadedData(R"({item_list:{"ItemsIDs":["item_rope","item_soup"]}})");
    Save().SendData();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no item_rope in dictionary"));
    EXPECT_THAT(items.Items, ElementsAre(&Get<IItem>("asset_soup")));
}

TEST_F(PlayerResourcesTest, AnItemListFromBeforeVersionFourLoadsAsTheBasicItems) {
    auto& items = Items();
    Save().SetLoadedData(R"({item_list:{"ItemsIDs":["item_medkit"]},SAVE_VERSION:{"Version":3}})");
    Save().SendData();
    // The version record comes last: members that register later read with it.
    items.Unregister();
    // On the first pass the list was read before its version was known. Registering again reads
    // the record with version 3, so the saved medkit is passed over and the two authored items
    // return.
    items.Register();
    EXPECT_THAT(items.Items, ElementsAre(&Get<IItem>("asset_knife"), &Get<IItem>("asset_soup")));
}

} // namespace
