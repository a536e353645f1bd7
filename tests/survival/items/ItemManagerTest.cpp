/*
 * Checks how the item manager is reached and how it finds items, first without an instance and
 * then with one added to a scene. The manager gets its item list, resources and durability usage
 * at creation; lookups go through that list by item id, and a miss throws.
 */
#include "survival/crew/SurvivalContent.h"

#include "platform/scene/Scene.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

using ItemManagerTest = SurvivalContentTest;

TEST_F(ItemManagerTest, FindsListedItemsByItemIdAndFailsNamingAnyOther) {
    SurvivalScene world;
    // No manager exists yet, so the static call falls back to the default usage. Once the
    // component below is added with 2, the same call answers 2.
    EXPECT_EQ(ItemManager::ITEM_DURABAILITY_USAGE(), ItemManager::DEFAULT_ITEM_DURABILITY_USAGE);

    world.scene->CreateObject("Items").AddComponent<ItemManager>(Get<ItemList>("item_list"),
                                                                 Get<PlayerResources>("player_resources"), 2);
    auto* manager = ItemManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ItemManager::ITEM_DURABAILITY_USAGE(), 2);
    EXPECT_EQ(&manager->GetItem("item_soup"), &Get<IItem>("asset_soup"));
    EXPECT_EQ(&manager->GetPlayerResources(), &Get<PlayerResources>("player_resources"));
    try {
        // The medkit exists as an asset but is not in the list. The exception has to come from
        // this call, as the line after it records a failure.
        manager->GetItem("item_medkit");
        ADD_FAILURE() << "the medkit is not listed";
    } catch (const platform::EngineException& error) {
        EXPECT_STREQ(error.what(), "Item: item_medkit not found on the item list");
    }
}

} // namespace
