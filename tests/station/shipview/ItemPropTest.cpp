/*
 * Checks which child of the drill's prop is active after the pipeline's visual update, for a given
 * level, damage and ownership. The fixture gives ItemVisibility three pairs of children, and Shown
 * reads the outcome back from the children's active flags. The cases share one prop and one drill,
 * so each starts from the picture the case before it left.
 */
#include "survival/crafting/CraftingFixture.h"
#include "survival/items/Item.h"
#include "survival/items/ItemVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

using Names = std::vector<std::string>;

// The drill's prop with a normal and a damaged look for each of its three levels.
class ItemPropTest : public CraftingCampaignTest {
protected:
    ItemPropTest() {
        Run().StartNewGame();
        prop = &SurvivalScene().CreateObject("DrillProp");
        ItemVisibility::Links links{&Pipeline(), &Drill(), {}};
        for (int level = 1; level <= 3; ++level) {
            const auto name = std::to_string(level);
            // The position in this list stands for the level: level 2 shows the second pair, so
            // the pairs must be pushed in level order.
            links.ItemContainers.push_back(
                {&prop->CreateChild("Normal" + name), &prop->CreateChild("Damaged" + name)});
        }
        prop->AddComponent<ItemVisibility>(std::move(links));
        Run().Step();
    }

    Item& DurableDrill() { return dynamic_cast<Item&>(Drill()); }
    Names Shown() const {
        Names shown;
        for (const auto* child : prop->Children())
            if (child->ActiveSelf()) shown.push_back(child->Name());
        return shown;
    }

    SceneObject* prop = nullptr;
};

TEST_F(ItemPropTest, ThePropShowsTheLookOfTheItemsLevelAfterTheNight) {
    const struct {
        const char* Name;
        int Level;
        bool Owned;
        bool Damaged;
        Names Shown;
    } cases[] = {
        {"level 2: the second container only", 2, true, false, {"Normal2"}},
        {"level 3, damaged", 3, true, true, {"Damaged3"}},
        {"not owned: nothing", 2, false, false, {}},
        {"a level past the containers: nothing", 4, true, false, {}},
    };
    // All three values are set in each case because the drill keeps them between cases. The "not
    // owned" case thereby also proves that Damaged3, left active by the case before, is switched
    // off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& drill = DurableDrill();
        drill.RuntimeData().SetLevel(c.Level);
        drill.RuntimeData().SetIsDamaged(c.Damaged);
        drill.RuntimeData().SetIsAvailable(c.Owned);
        Pipeline().UpdateVisualLayer();
        EXPECT_EQ(Shown(), c.Shown);
    }
}

} // namespace
