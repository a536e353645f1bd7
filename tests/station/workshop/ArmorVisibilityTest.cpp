/*
 * Checks which look of an armour stand is visible for a given drill level, damage and ownership,
 * with the suit aboard or away. The constructor builds two parent stands holding pairs of looks,
 * whole and damaged, links them to the component and steps the run. The tests then change the item
 * or the suit, refresh by a direct call or by ending the day, and compare the names of the visible
 * objects.
 */
#include "station/workshop/ArmorVisibility.h"
#include "station/workshop/SuitSystemView.h"

#include "survival/crafting/CraftingFixture.h"
#include "survival/items/Item.h"
#include "survival/systems/SuitData.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// An armour stand for the drill (three levels) beside the suit's prop.
class ArmorVisibilityTest : public CraftingCampaignTest {
protected:
    ArmorVisibilityTest() {
        Run().StartNewGame();
        auto& scene = SurvivalScene();
        // As authored: the suited looks stand on the suited stand, the bare looks on the bare one.
        auto& withSuit = scene.CreateObject("WithSuit");
        auto& withoutSuit = scene.CreateObject("WithoutSuit");
        objects = {{"WithSuit", &withSuit}, {"WithoutSuit", &withoutSuit}};
        const auto add = [this](SceneObject& stand, const std::string& name) {
            auto& object = stand.CreateChild(name);
            objects.emplace_back(name, &object);
            return Weak<SceneObject>(&object);
        };
        ItemVisibility::Links links{&Pipeline(), &Drill(), {}};
        ArmorVisibility::ArmorLinks armor;
        for (int level = 1; level <= 3; ++level)
            links.ItemContainers.push_back({add(withSuit, "Suited" + std::to_string(level)),
                                            add(withSuit, "SuitedDamaged" + std::to_string(level))});
        // This list starts at level 0, so its index is the level itself, and Bare0 is the look for
        // a drill that is not owned. The suited list above starts at level 1, so level 2 sits at
        // index 1; with the suit aboard and no drill, no look is shown at all.
        for (int k = 0; k <= 3; ++k)
            armor.ItemContainersWithoutSuitSystemOn.push_back(
                {add(withoutSuit, "Bare" + std::to_string(k)),
                 add(withoutSuit, "BareDamaged" + std::to_string(k))});
        armor.ArmorWithSuit = &withSuit;
        armor.ArmorWithoutSuit = &withoutSuit;
        auto& suitProp = scene.CreateObject("SuitProp");
        armor.Suit = &suitProp.AddComponent<SuitSystemView>(SystemView::Links{}, &Suit());
        stand = &scene.CreateObject("ArmorStand")
                     .AddComponent<ArmorVisibility>(std::move(links), std::move(armor));
        // The components start in this step, which shows the first look without a refresh call.
        Run().Step();
    }

    SuitData& Suit() { return Run().Get<SuitData>("system_suit"); }
    Item& DurableDrill() { return dynamic_cast<Item&>(Drill()); }
    // Activity is read through the hierarchy, so a look under a switched-off stand is not listed.
    // The names are sorted, so expected lists must be in alphabetical order.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& [name, object] : objects)
            if (object.Get() && object.Get()->ActiveInHierarchy()) shown.push_back(name);
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    ArmorVisibility* stand = nullptr;
    std::vector<std::pair<std::string, Weak<SceneObject>>> objects;
};

TEST_F(ArmorVisibilityTest, TheStandShowsTheItemsLevelAndLookWithTheSuitAboardOrAway) {
    const struct {
        const char* Name;
        bool SuitAboard;
        bool Owned;
        bool Damaged;
        std::vector<std::string> Shown;
    } cases[] = {
        {"suit aboard, level 2", true, true, false, {"Suited2", "WithSuit"}},
        {"suit aboard, damaged", true, true, true, {"SuitedDamaged2", "WithSuit"}},
        {"suit aboard, not owned", true, false, false, {"WithSuit"}},
        {"suit away, level 2", false, true, false, {"Bare2", "WithoutSuit"}},
        {"suit away, damaged", false, true, true, {"BareDamaged2", "WithoutSuit"}},
        {"suit away, not owned: the empty stand", false, false, false, {"Bare0", "WithoutSuit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& drill = DurableDrill();
        // The cases share one drill, so its state is rebuilt each time: the fourth case expects
        // Bare2 although the second one damaged the drill. Ownership is written after Add, so that
        // the case's own value stands.
        drill.Add();
        drill.RuntimeData().SetLevel(2);
        drill.SetDurability(6);
        if (c.Damaged) drill.SetDamage();
        drill.RuntimeData().SetIsAvailable(c.Owned);
        Suit().SetIsAvailable(c.SuitAboard);
        stand->RefreshVisibility();
        EXPECT_EQ(Shown(), c.Shown);
    }
}

TEST_F(ArmorVisibilityTest, TheNightRefreshesTheStand) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Suited1", "WithSuit"})) << "shown when it starts";
    DurableDrill().RuntimeData().SetLevel(3);
    // No refresh is called here; ending the day alone must bring the stand from level 1 to level
    // 3.
    Run().EndDay();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Suited3", "WithSuit"}));
}

} // namespace
